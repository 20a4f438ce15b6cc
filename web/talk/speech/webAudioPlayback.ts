// Plays one piece of speech through the page's audio context, with a safety limit in case the
// source never reports its end.
import { clampedVolume, playbackEnd, type PlaybackDeps, type PlaybackOptions } from "./playback";
import { reportFailure } from "../../logging";

const kEndGraceMs = 500;

function decode(context: AudioContext, bytes: ArrayBuffer): Promise<AudioBuffer | null> {
  try {
    // Decoding detaches the buffer it is given; the caller's bytes stay usable.
    return context.decodeAudioData(bytes.slice(0)).catch((error: unknown) => {
      reportFailure("webAudioPlayback: decodeAudioData", error);
      return null;
    });
  } catch (error) {
    reportFailure("webAudioPlayback: decodeAudioData (thrown at once)", error);
    return Promise.resolve(null);
  }
}

export async function playWithWebAudio(
  context: AudioContext,
  bytes: ArrayBuffer,
  options: PlaybackOptions,
  deps: PlaybackDeps,
): Promise<void> {
  const audio = await decode(context, bytes);
  if (audio === null || options.signal?.aborted) return;
  const source = context.createBufferSource();
  const gain = context.createGain();
  source.buffer = audio;
  gain.gain.value = clampedVolume(options);
  source.connect(gain);
  gain.connect(context.destination);

  let limit: unknown = null;
  const end = playbackEnd(options, deps, () => {
    if (limit !== null) deps.timers.clearTimeout(limit);
    source.onended = null;
    try {
      source.stop();
    } catch {
      // Not a failure: a source that already ended refuses a second stop.
    }
  });
  source.onended = end.finish;
  limit = deps.timers.setTimeout(end.finish, Math.ceil(audio.duration * 1000) + kEndGraceMs);
  source.start();
  end.tick((volume) => {
    gain.gain.value = volume;
  });
  await end.done;
}
