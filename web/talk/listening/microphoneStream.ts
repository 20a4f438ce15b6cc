// Opening the microphone for a voice session and feeding it to the detector's analyser and the recorder.
// Nothing of it reaches the speakers, so the user never hears themself.
import { kRawSampleRate } from "../recording";
import { kAnalyserSize } from "./listeningLoop";
import { reportFailure } from "../../logging";

export type GetUserMedia = (constraints: MediaStreamConstraints) => Promise<MediaStream>;

export const kVoiceConstraints: MediaStreamConstraints = {
  audio: { echoCancellation: true, noiseSuppression: true, autoGainControl: true, channelCount: 1, sampleRate: kRawSampleRate },
};

/** The browser's own microphone request; rejects where the page has none. */
export const browserGetUserMedia: GetUserMedia = (constraints) => {
  const devices = globalThis.navigator?.mediaDevices;
  return devices ? devices.getUserMedia(constraints) : Promise.reject(new Error("no media devices"));
};

/** With the voice constraints, and once more with plain audio when a browser refuses them. */
export async function openMicrophone(getUserMedia: GetUserMedia): Promise<MediaStream> {
  try {
    return await getUserMedia(kVoiceConstraints);
  } catch (error) {
    reportFailure("microphoneStream: voice constraints (retrying with plain audio)", error);
    return getUserMedia({ audio: true });
  }
}

/** The stream's source in the context, feeding the detector's analyser (and, later, a recorder). */
export function connectMicrophone(context: AudioContext, stream: MediaStream): { source: AudioNode; analyser: AnalyserNode } {
  const analyser = context.createAnalyser();
  analyser.fftSize = kAnalyserSize;
  const source = context.createMediaStreamSource(stream);
  source.connect(analyser);
  return { source, analyser };
}

/** Stops every track, so the system's microphone indicator goes out. */
export function releaseStream(stream: MediaStream): void {
  for (const track of stream.getTracks()) track.stop();
}
