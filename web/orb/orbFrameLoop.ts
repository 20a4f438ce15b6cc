// Runs one set-up of the orb on a canvas: context, simulation, drawing buffer and the animation-frame loop.
// Main thread only. The loop pauses while the canvas is off screen, the page hidden or the props say so,
// sleeps between the few frames it draws while the cloud rests, and rebuilds its GL objects after a lost
// context without losing the particles.
import { pageLog } from "../logging";
import { kRestingBeatMs, onRestingBeat } from "../motion";
import type { ParticleOrbProps } from "./orbProps";
import { createOrbRenderer, FIELD_OF_VIEW, type OrbRenderer } from "./orbRenderer";
import { nextRegionSide, regionExtent, regionSide } from "./orbRegion";
import { MAX_RESTING_STEP_SECONDS, MAX_STEP_SECONDS, OrbSimulation, OrbSteering } from "./simulation";

export interface OrbLoopOptions {
  particleCount: number;
  /** Read once per frame, so prop changes take effect on the next frame without a restart. */
  readProps: () => ParticleOrbProps;
}

const MAX_PIXEL_RATIO = 2;
/**
 * Frames a second while the orb rests, one on each resting beat. Points that move a few pixels a second
 * look the same drawn this often; on a software GL each drawn frame has the engine composite the whole
 * window again, tens of milliseconds, and stepping thousands of particles for frames nobody sees would
 * cost as much again. So a resting cloud is stepped only for the frames it draws, each step as long as
 * the time since the last, and on the beat the header's pulse steps on, so one composite serves both.
 */
export const RESTING_FRAMES_PER_SECOND = 1000 / kRestingBeatMs;

function pixelRatio(): number {
  return Math.min(window.devicePixelRatio || 1, MAX_PIXEL_RATIO);
}

export interface OrbLoop {
  /**
   * Looks at the props again after one changed: a paused loop asks for no frame that could, a resting
   * one draws the next display frame instead of sleeping on.
   */
  refresh(): void;
  /** Stops the loop and frees its GL objects. */
  stop(): void;
}

/** Starts the orb on the canvas. */
export function startOrbLoop(canvas: HTMLCanvasElement, options: OrbLoopOptions): OrbLoop {
  // Round, soft points gain nothing from multisampling, which on a software GL costs every frame a
  // resolve of the whole drawing buffer.
  const gl = canvas.getContext("webgl", { alpha: true, antialias: false, premultipliedAlpha: false });
  if (!gl) {
    pageLog.error("ParticleOrb: WebGL not supported");
    return { refresh: () => {}, stop: () => {} };
  }
  const simulation = new OrbSimulation(options.particleCount);
  const steering = new OrbSteering(simulation);
  steering.begin(options.readProps());

  let renderer: OrbRenderer | undefined;
  let frame: number | undefined;
  /** Ends the wait of a resting cloud for the beat of its next frame. */
  let restingSleep: (() => void) | undefined;
  /** The frame asked for ends a resting sleep: its step covers the whole sleep. */
  let isRestingFrame = false;
  let firstFrameTime: number | undefined;
  let previousFrameTime: number | undefined;
  let isOnScreen = true;
  let isStopped = false;
  let hasDrawn = false;

  /** The square drawn (pixels) while the canvas draws only the middle of its box; undefined: all of it. */
  let region: number | undefined;
  let viewHeight = 0;

  const fitDrawingBuffer = () => {
    const ratio = pixelRatio();
    const view = {
      width: Math.max(1, Math.round((canvas.clientWidth || window.innerWidth) * ratio)),
      height: Math.max(1, Math.round((canvas.clientHeight || window.innerHeight) * ratio)),
    };
    viewHeight = view.height;
    // A buffer pixel shows as a CSS pixel only at a ratio of 1: elsewhere the buffer fills the box.
    const side = ratio === 1 ? region : undefined;
    canvas.width = side === undefined ? view.width : regionExtent(side, view.width);
    canvas.height = side === undefined ? view.height : regionExtent(side, view.height);
    canvas.style.objectFit = side === undefined ? "" : "none";
    renderer?.fitDrawingBuffer(side === undefined ? undefined : view);
  };

  // A new size empties the buffer: the next display frame draws, resting or not.
  const onResize = () => {
    fitDrawingBuffer();
    schedule();
  };

  const fitRegion = () => {
    const wanted = pixelRatio() === 1 ? regionSide(simulation.farthestRadius, viewHeight, FIELD_OF_VIEW) : undefined;
    const next = nextRegionSide(region, wanted);
    if (next === region) return;
    region = next;
    fitDrawingBuffer();
  };

  const drawFrame = (now: number) => {
    frame = undefined;
    firstFrameTime ??= now;
    const dt = previousFrameTime === undefined ? 0 : (now - previousFrameTime) / 1000;
    previousFrameTime = now;
    const props = options.readProps();
    steering.apply(props);
    const longestStep = isRestingFrame ? MAX_RESTING_STEP_SECONDS : MAX_STEP_SECONDS;
    isRestingFrame = false;
    simulation.step(dt, (now - firstFrameTime) / 1000, steering.inputs, longestStep);
    fitRegion();
    renderer?.draw(steering.inputs.lightBackground, pixelRatio());
    if (!hasDrawn && renderer !== undefined) {
      hasDrawn = true;
      props.onFirstFrame?.();
    }
    if (simulation.isResting) sleepWhileResting();
    else schedule();
  };

  const shouldRun = () =>
    !isStopped &&
    renderer !== undefined &&
    isOnScreen &&
    options.readProps().isPaused !== true &&
    document.visibilityState !== "hidden";

  /** The next display frame draws, unless the loop should not run. */
  function schedule() {
    if (!shouldRun()) {
      pause();
      return;
    }
    endRestingSleep();
    isRestingFrame = false;
    frame ??= window.requestAnimationFrame(drawFrame);
  }

  function sleepWhileResting() {
    if (frame !== undefined || restingSleep !== undefined || !shouldRun()) return;
    restingSleep = onRestingBeat(() => {
      endRestingSleep();
      if (!shouldRun()) return;
      isRestingFrame = true;
      frame = window.requestAnimationFrame(drawFrame);
    });
  }

  function endRestingSleep() {
    restingSleep?.();
    restingSleep = undefined;
  }

  function pause() {
    endRestingSleep();
    if (frame !== undefined) window.cancelAnimationFrame(frame);
    frame = undefined;
  }

  const buildRenderer = () => {
    renderer = createOrbRenderer(gl, simulation);
    fitDrawingBuffer();
    schedule();
  };

  const onContextLost = (event: Event) => {
    // Without preventDefault the browser never offers the context back.
    event.preventDefault();
    renderer = undefined;
    pause();
  };

  const resizeObserver =
    typeof ResizeObserver === "undefined" ? undefined : new ResizeObserver(onResize);
  resizeObserver?.observe(canvas);
  if (!resizeObserver) window.addEventListener("resize", onResize);
  const intersectionObserver =
    typeof IntersectionObserver === "undefined"
      ? undefined
      : new IntersectionObserver((entries) => {
          const last = entries[entries.length - 1];
          if (last) isOnScreen = last.isIntersecting;
          schedule();
        });
  intersectionObserver?.observe(canvas);
  document.addEventListener("visibilitychange", schedule);
  canvas.addEventListener("webglcontextlost", onContextLost);
  canvas.addEventListener("webglcontextrestored", buildRenderer);
  buildRenderer();

  const stop = () => {
    isStopped = true;
    pause();
    resizeObserver?.disconnect();
    intersectionObserver?.disconnect();
    window.removeEventListener("resize", onResize);
    document.removeEventListener("visibilitychange", schedule);
    canvas.removeEventListener("webglcontextlost", onContextLost);
    canvas.removeEventListener("webglcontextrestored", buildRenderer);
    renderer?.dispose();
    renderer = undefined;
  };
  return { refresh: schedule, stop };
}
