// Recording one spoken answer, transcribing it and scoring it against the expected text. The recorder
// is the talk loop's: a media recorder where the engine has a usable one, else samples taken from the
// audio graph. The recording takes the microphone from the talk session behind the page, so the answer
// is never asked as a turn too. Leaving stops a running recording and releases the microphone.
import { useEffect, useRef, useState } from "react";
import {
  littleEndianFloats,
  openVoiceRecorder,
  takeMicrophoneForPage,
  utteranceProblem,
  type OpenVoiceRecorder,
  type RecordedAudio,
  type UtteranceProblem,
  type UtteranceRecording,
} from "../../../talk";
import { transcribeSamples } from "../learnApi";
import { scoreSpokenAnswer, type SpokenScore } from "./scoreSpokenAnswer";
import { microphoneConstraints, renderSamples } from "./spokenAudio";
import { reportDropped, reportFailure } from "../../../logging";

export type SpokenProblem = "tooShort" | "noSpeech" | "failed" | "micOff";

export type SpokenState =
  | { phase: "idle" }
  | { phase: "recording" }
  | { phase: "scoring" }
  | { phase: "problem"; problem: SpokenProblem }
  | { phase: "scored"; transcript: string; result: SpokenScore };

export interface SpokenAnswerDeps {
  getUserMedia: (constraints: MediaStreamConstraints) => Promise<MediaStream>;
  createContext: () => AudioContext;
  openRecorder: OpenVoiceRecorder;
}

const browserDeps = (): SpokenAnswerDeps => ({
  getUserMedia: (constraints) => navigator.mediaDevices.getUserMedia(constraints),
  createContext: () => new AudioContext(),
  openRecorder: openVoiceRecorder,
});

/** What the recognizer takes: 16 kHz mono floats, rendered from a container when that is what was recorded. */
async function samplesOf(audio: RecordedAudio): Promise<RecordedAudio & { kind: "samples" }> {
  return audio.kind === "samples" ? audio : { kind: "samples", samples: await renderSamples(audio.blob) };
}

const problemShown = (problem: UtteranceProblem): SpokenProblem => (problem === "tooShort" ? "tooShort" : "noSpeech");

interface Microphone {
  stream: MediaStream;
  context: AudioContext;
  close: () => void;
}

export function useSpokenAnswer(
  expected: string,
  onScored: (transcript: string, result: SpokenScore) => void,
  deps: SpokenAnswerDeps = browserDeps(),
) {
  const [state, setState] = useState<SpokenState>({ phase: "idle" });
  const recording = useRef<UtteranceRecording | null>(null);
  const microphone = useRef<Microphone | null>(null);
  const isMounted = useRef(true);

  const release = () => {
    microphone.current?.close();
    microphone.current = null;
  };

  useEffect(() => {
    isMounted.current = true;
    return () => {
      isMounted.current = false;
      recording.current?.drop();
      recording.current = null;
      release();
    };
  }, []);

  const show = (next: SpokenState) => {
    if (isMounted.current) setState(next);
  };

  const score = async (audio: RecordedAudio) => {
    const recorded = utteranceProblem(audio);
    if (recorded) return show({ phase: "problem", problem: problemShown(recorded) });
    show({ phase: "scoring" });
    let transcript: string;
    try {
      // A container's size says little: its rendered samples are judged before they are sent.
      const rendered = await samplesOf(audio);
      const problem = utteranceProblem(rendered);
      if (problem) return show({ phase: "problem", problem: problemShown(problem) });
      transcript = (await transcribeSamples(littleEndianFloats(rendered.samples))).trim();
    } catch (error) {
      reportFailure("useSpokenAnswer: transcribe", error);
      return show({ phase: "problem", problem: "failed" });
    }
    if (transcript === "") return show({ phase: "problem", problem: "noSpeech" });
    const result = scoreSpokenAnswer(expected, transcript, { ignoreDiacritics: true });
    show({ phase: "scored", transcript, result });
    if (isMounted.current) onScored(transcript, result);
  };

  const open = async (): Promise<Microphone | null> => {
    const giveMicrophoneBack = takeMicrophoneForPage();
    let stream: MediaStream;
    try {
      stream = await deps.getUserMedia(microphoneConstraints);
    } catch (error) {
      giveMicrophoneBack();
      reportFailure("useSpokenAnswer: open", error);
      show({ phase: "problem", problem: "micOff" });
      return null;
    }
    const context = deps.createContext();
    const close = () => {
      stream.getTracks().forEach((track) => track.stop());
      context.close().catch(reportDropped("useSpokenAnswer: close"));
      giveMicrophoneBack();
    };
    if (!isMounted.current) {
      close();
      return null;
    }
    return { stream, context, close };
  };

  const start = async () => {
    const opened = await open();
    if (!opened) return;
    microphone.current = opened;
    const source = opened.context.createMediaStreamSource(opened.stream);
    const recorder = await deps.openRecorder({ stream: opened.stream, context: opened.context, source });
    if (!isMounted.current || microphone.current !== opened) {
      recorder?.close();
      return;
    }
    const started = recorder?.start((audio) => {
      recorder.close();
      release();
      if (isMounted.current) score(audio).catch(reportDropped("useSpokenAnswer: score"));
    });
    if (!started) {
      recorder?.close();
      release();
      return show({ phase: "problem", problem: "failed" });
    }
    recording.current = started;
    show({ phase: "recording" });
  };

  const toggle = () => {
    if (state.phase === "recording") {
      recording.current?.stop();
      recording.current = null;
    } else if (state.phase !== "scoring") {
      start().catch(reportDropped("useSpokenAnswer: start"));
    }
  };

  return { state, toggle };
}
