// The one stream the See page holds. Every start, switch, stop and the page's exit begins a new
// generation; a grant that arrives for an older generation is stopped at once, so a slow permission
// prompt can never leave a second camera running.
import { useCallback, useEffect, useRef, useState } from "react";
import { openSource, startErrorKey, stopStream, type Facing, type SeeSource, type StartErrorKey } from "./seeSources";

export interface VisionStream {
  source: SeeSource;
  facing: Facing;
  stream: MediaStream | null;
  starting: boolean;
  error: StartErrorKey | null;
  start(): void;
  stop(): void;
  switchTo(source: SeeSource): void;
  flip(): void;
}

export function useVisionStream(firstSource: SeeSource, open = openSource): VisionStream {
  const [source, setSource] = useState<SeeSource>(firstSource);
  const [facing, setFacing] = useState<Facing>("environment");
  const [stream, setStream] = useState<MediaStream | null>(null);
  const [starting, setStarting] = useState(false);
  const [error, setError] = useState<StartErrorKey | null>(null);
  const generation = useRef(0);
  const running = useRef<MediaStream | null>(null);

  const halt = useCallback(() => {
    generation.current += 1;
    stopStream(running.current);
    running.current = null;
    setStream(null);
    setStarting(false);
  }, []);

  const startWith = useCallback(
    (from: SeeSource, facingMode: Facing) => {
      halt();
      const mine = generation.current;
      setError(null);
      setStarting(true);
      open(from, facingMode).then(
        (granted) => {
          if (generation.current !== mine) {
            stopStream(granted);
            return;
          }
          running.current = granted;
          setStream(granted);
          setStarting(false);
          // Sharing stopped from outside (the browser's own bar) ends the stream here too.
          granted.getVideoTracks().forEach((track) =>
            track.addEventListener("ended", () => {
              if (running.current === granted) halt();
            }),
          );
        },
        (failure: unknown) => {
          if (generation.current !== mine) return;
          setStarting(false);
          setError(startErrorKey(failure, from));
        },
      );
    },
    [halt, open],
  );

  useEffect(() => halt, [halt]);

  const start = useCallback(() => startWith(source, facing), [startWith, source, facing]);
  const switchTo = useCallback(
    (next: SeeSource) => {
      halt();
      setError(null);
      setSource(next);
    },
    [halt],
  );
  const flip = useCallback(() => {
    const next: Facing = facing === "environment" ? "user" : "environment";
    setFacing(next);
    if (running.current !== null && source === "camera") startWith("camera", next);
  }, [facing, source, startWith]);

  return { source, facing, stream, starting, error, start, stop: halt, switchTo, flip };
}
