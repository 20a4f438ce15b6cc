// Keeps one orb set-up running on a canvas for as long as the particle count stays the same.
import { useEffect, useLayoutEffect, useRef, type RefObject } from "react";
import type { ParticleOrbProps } from "./orbProps";
import { startOrbLoop, type OrbLoop } from "./orbFrameLoop";

export function useParticleOrb(
  canvasRef: RefObject<HTMLCanvasElement | null>,
  props: ParticleOrbProps,
  particleCount: number,
): void {
  // The frame loop reads the latest props from here; a render never restarts it.
  const propsRef = useRef(props);
  useLayoutEffect(() => {
    propsRef.current = props;
  });

  const loopRef = useRef<OrbLoop | null>(null);
  useEffect(() => {
    const canvas = canvasRef.current;
    if (!canvas) return undefined;
    const loop = startOrbLoop(canvas, { particleCount, readProps: () => propsRef.current });
    loopRef.current = loop;
    return () => {
      loopRef.current = null;
      loop.stop();
    };
  }, [canvasRef, particleCount]);

  // A paused loop asks for no frames, so nothing else would notice that it may run again.
  const isPaused = props.isPaused === true;
  useEffect(() => {
    loopRef.current?.refresh();
  }, [isPaused]);
}
