// Plays one piece of speech through an audio element, where the page's audio context is not running.
import { clampedVolume, playbackEnd, type PlaybackDeps, type PlaybackOptions } from "./playback";
import { reportFailure } from "../../logging";

export interface HtmlAudioDeps extends PlaybackDeps {
  createAudio: () => HTMLAudioElement;
  createObjectURL: (blob: Blob) => string;
  revokeObjectURL: (url: string) => void;
}

function describeError(audio: HTMLAudioElement, event: Event | string): unknown {
  return audio.error ? `code=${audio.error.code}: ${audio.error.message}` : event;
}

export async function playWithHtmlAudio(
  bytes: ArrayBuffer,
  options: PlaybackOptions,
  deps: HtmlAudioDeps,
): Promise<void> {
  if (options.signal?.aborted) return;
  const url = deps.createObjectURL(new Blob([bytes], { type: "audio/mpeg" }));
  const audio = deps.createAudio();
  const end = playbackEnd(options, deps, () => {
    audio.onended = null;
    audio.onerror = null;
    audio.onplaying = null;
    audio.pause();
    audio.removeAttribute("src");
    audio.load();
    deps.revokeObjectURL(url);
  });
  audio.onended = end.finish;
  audio.onerror = (event) => {
    reportFailure("htmlAudioPlayback: audio element", describeError(audio, event));
    end.finish();
  };
  audio.onplaying = () =>
    end.tick((volume) => {
      audio.volume = volume;
    });
  audio.volume = clampedVolume(options);
  audio.src = url;
  if (!end.isDone()) {
    audio.play().catch((error: unknown) => {
      reportFailure("htmlAudioPlayback: play", error);
      end.finish();
    });
  }
  await end.done;
}
