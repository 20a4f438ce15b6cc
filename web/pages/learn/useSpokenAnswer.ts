// Recording one spoken answer, transcribing it and scoring it against the expected text. Leaving stops a
// running recording and releases the microphone.
import { useEffect, useRef, useState } from "react";
import { transcribeSamples } from "./learnApi";
import { scoreSpokenAnswer, type SpokenScore } from "./scoreSpokenAnswer";
import { kMinRecordingBytes, microphoneConstraints, renderSamples } from "./spokenAudio";

export type SpokenProblem = "tooShort" | "noSpeech" | "failed" | "micOff";

export type SpokenState =
  | { phase: "idle" }
  | { phase: "recording" }
  | { phase: "scoring" }
  | { phase: "problem"; problem: SpokenProblem }
  | { phase: "scored"; transcript: string; result: SpokenScore };

export function useSpokenAnswer(expected: string, onScored: (transcript: string, result: SpokenScore) => void) {
  const [state, setState] = useState<SpokenState>({ phase: "idle" });
  const recorder = useRef<MediaRecorder | null>(null);
  const stream = useRef<MediaStream | null>(null);
  const isMounted = useRef(true);

  const release = () => {
    stream.current?.getTracks().forEach((track) => track.stop());
    stream.current = null;
  };

  useEffect(() => {
    isMounted.current = true;
    return () => {
      isMounted.current = false;
      if (recorder.current?.state === "recording") recorder.current.stop();
      recorder.current = null;
      release();
    };
  }, []);

  const show = (next: SpokenState) => {
    if (isMounted.current) setState(next);
  };

  const score = async (recording: Blob) => {
    if (recording.size < kMinRecordingBytes) return show({ phase: "problem", problem: "tooShort" });
    show({ phase: "scoring" });
    let transcript: string;
    try {
      transcript = (await transcribeSamples(await renderSamples(recording))).trim();
    } catch {
      return show({ phase: "problem", problem: "failed" });
    }
    if (transcript === "") return show({ phase: "problem", problem: "noSpeech" });
    const result = scoreSpokenAnswer(expected, transcript, { ignoreDiacritics: true });
    show({ phase: "scored", transcript, result });
    if (isMounted.current) onScored(transcript, result);
  };

  const start = async () => {
    let media: MediaStream;
    try {
      media = await navigator.mediaDevices.getUserMedia(microphoneConstraints);
    } catch {
      return show({ phase: "problem", problem: "micOff" });
    }
    if (!isMounted.current) {
      media.getTracks().forEach((track) => track.stop());
      return;
    }
    stream.current = media;
    try {
      const chunks: Blob[] = [];
      const next = new MediaRecorder(media);
      next.ondataavailable = (event) => chunks.push(event.data);
      next.onstop = () => {
        release();
        if (isMounted.current) void score(new Blob(chunks, { type: next.mimeType }));
      };
      next.start();
      recorder.current = next;
      show({ phase: "recording" });
    } catch {
      release();
      show({ phase: "problem", problem: "failed" });
    }
  };

  const toggle = () => {
    if (state.phase === "recording") {
      recorder.current?.stop();
      recorder.current = null;
    } else if (state.phase !== "scoring") {
      void start();
    }
  };

  return { state, toggle };
}
