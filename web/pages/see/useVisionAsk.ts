// Capture and ask: one frame from the video, sent with the question. Only the newest capture's answer
// is shown; an older one that arrives late is dropped.
import { useCallback, useEffect, useRef, useState } from "react";
import { askErrorKey, analyzeFrame, type AskErrorKey } from "./visionApi";
import { captureFrame, type VisionFrame } from "./visionFrame";
import { reportFailure } from "../../logging";

export type AskError = AskErrorKey | "noStream" | "captureFailed";

export interface VisionAsk {
  frame: VisionFrame | null;
  answer: string | null;
  pending: boolean;
  error: AskError | null;
  ask(video: HTMLVideoElement | null, hasStream: boolean, prompt: string): void;
}

export function useVisionAsk(analyze = analyzeFrame, capture: (video: HTMLVideoElement) => VisionFrame = captureFrame): VisionAsk {
  const [frame, setFrame] = useState<VisionFrame | null>(null);
  const [answer, setAnswer] = useState<string | null>(null);
  const [pending, setPending] = useState(false);
  const [error, setError] = useState<AskError | null>(null);
  const latest = useRef(0);

  useEffect(
    () => () => {
      latest.current += 1;
    },
    [],
  );

  const ask = useCallback(
    (video: HTMLVideoElement | null, hasStream: boolean, prompt: string) => {
      if (!hasStream || video === null) {
        setError("noStream");
        return;
      }
      let captured: VisionFrame;
      try {
        captured = capture(video);
      } catch (error) {
        reportFailure("useVisionAsk: capture", error);
        setError("captureFailed");
        return;
      }
      const mine = ++latest.current;
      setError(null);
      setPending(true);
      analyze(captured, prompt).then(
        (text) => {
          if (latest.current !== mine) return;
          setFrame(captured);
          setAnswer(text);
          setPending(false);
        },
        (failure: unknown) => {
          if (latest.current !== mine) return;
          setError(askErrorKey(failure));
          setPending(false);
        },
      );
    },
    [analyze, capture],
  );

  return { frame, answer, pending, error, ask };
}
