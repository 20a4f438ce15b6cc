// One turn's speech: pieces spoken strictly in the order they were cut, by the system voice or by the
// server's audio, and every step given up the moment the turn's speech signal fires.
import { speech } from "../../native";
import type { AudioEngine } from "./audioEngine";
import { fetchSpeech } from "./fetchSpeech";
import type { PlaybackOptions } from "./playback";
import type { SpeechMode } from "./speechMode";
import { reportDropped } from "../../logging";

export interface SpeechQueueOptions {
  mode: SpeechMode;
  /** The turn's speech signal, fired by an interrupt. */
  signal: AbortSignal;
  languageTag: string;
  engine: AudioEngine | null;
  onAmplitude?: PlaybackOptions["onAmplitude"];
  volume?: PlaybackOptions["volume"];
  speak?: (text: string) => Promise<void>;
  fetchAudio?: (text: string, languageTag: string, signal: AbortSignal) => Promise<ArrayBuffer | null>;
}

export interface SpeechQueue {
  /** Appends a piece; blank pieces, and pieces after the signal fired, are dropped. */
  speakPiece(piece: string): void;
  /** Resolves when every piece so far has been spoken, skipped or given up. */
  finished(): Promise<void>;
}

function whenAborted(signal: AbortSignal): Promise<null> {
  return new Promise((resolve) => {
    if (signal.aborted) resolve(null);
    else signal.addEventListener("abort", () => resolve(null), { once: true });
  });
}

export function createSpeechQueue(options: SpeechQueueOptions): SpeechQueue {
  const { signal } = options;
  const speak = options.speak ?? speech.speakText;
  const fetchAudio =
    options.fetchAudio ?? ((text, languageTag, turnSignal) => fetchSpeech(text, languageTag, { signal: turnSignal }));
  const aborted = whenAborted(signal);
  let chain: Promise<void> = Promise.resolve();

  // A system voice that never answers must not hold the turn: each piece also races the signal.
  const nativeStep = (piece: string) => async () => {
    if (signal.aborted) return;
    await Promise.race([speak(piece).catch(reportDropped("speechQueue: speak")), aborted]);
  };

  // The audio is asked for at once, so later pieces load while earlier ones play.
  const webStep = (piece: string) => {
    const audio = fetchAudio(piece, options.languageTag, signal).catch(reportDropped("speechQueue: fetchAudio", null));
    return async () => {
      const bytes = await Promise.race([audio, aborted]);
      if (bytes === null || signal.aborted || !options.engine) return;
      await options.engine.playBytes(bytes, { signal, onAmplitude: options.onAmplitude, volume: options.volume });
    };
  };

  return {
    speakPiece(piece) {
      const text = piece.trim();
      if (text === "" || signal.aborted) return;
      const step = options.mode === "native" ? nativeStep(text) : webStep(text);
      chain = chain.then(step).catch(reportDropped("speechQueue: chain"));
    },
    finished: () => chain,
  };
}
