// The orb's canvas: drawing each frame, resting, props without restarts, lost contexts, pausing, sizing,
// no WebGL.
import { act, cleanup, render } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { RESTING_FRAMES_PER_SECOND } from "./orbFrameLoop";
import { ParticleOrb } from "./ParticleOrb";
import { OrbSimulation } from "./simulation";
import { manualFrames, type ManualFrames } from "../test/manualFrames";
import { FakeWebGL } from "./testing/fakeWebGL";

let contexts: FakeWebGL[];
let frames: ManualFrames;
/** What a stubbed size observer calls. */
const resizeObserver = { report: () => {} };

beforeEach(() => {
  contexts = [];
  // Like a browser, one canvas keeps one context however often it is asked.
  const byCanvas = new WeakMap<HTMLCanvasElement, FakeWebGL>();
  vi.spyOn(HTMLCanvasElement.prototype, "getContext").mockImplementation(function (this: HTMLCanvasElement) {
    let gl = byCanvas.get(this);
    if (!gl) {
      gl = new FakeWebGL();
      byCanvas.set(this, gl);
      contexts.push(gl);
    }
    return gl.asContext() as unknown as RenderingContext;
  });
  // A resting orb sleeps on a timer between its frames.
  vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
  frames = manualFrames();
});

afterEach(() => {
  cleanup();
  vi.useRealTimers();
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe("ParticleOrb", () => {
  it("draws one canvas that fills its box, with the default placement", () => {
    const { container } = render(<ParticleOrb particleCount={100} />);
    const canvas = container.querySelector("canvas")!;
    expect(container.childElementCount).toBe(1);
    expect(canvas.className).toBe("absolute inset-0");
    expect([canvas.style.display, canvas.style.width, canvas.style.height]).toEqual([
      "block",
      "100%",
      "100%",
    ]);
  });

  it("draws every frame, and on unmount stops the loop and deletes every GL object", () => {
    const { unmount } = render(<ParticleOrb particleCount={100} />);
    frames.run(3);
    const gl = contexts[0]!;
    expect(gl.draws).toEqual([100, 100, 100]);
    expect(gl.live.size).toBeGreaterThan(0);
    unmount();
    expect(gl.live.size).toBe(0);
    expect(frames.pending.size).toBe(0);
  });

  it("draws a few frames a second once the cloud rests, and every frame again as soon as it moves", () => {
    const { rerender } = render(<ParticleOrb particleCount={100} state="idle" />);
    const gl = contexts[0]!;
    const drawsOver = (frameCount: number) => {
      const before = gl.draws.length;
      frames.run(frameCount);
      return gl.draws.length - before;
    };
    expect(drawsOver(3)).toBe(3);
    frames.run(15 * 60);
    expect(drawsOver(60)).toBe(RESTING_FRAMES_PER_SECOND);
    rerender(<ParticleOrb particleCount={100} state="thinking" />);
    expect(drawsOver(60)).toBe(60);
  });

  it("steps a resting cloud only for the frames it draws, each step as long as the time since the last", () => {
    render(<ParticleOrb particleCount={100} state="idle" />);
    const gl = contexts[0]!;
    frames.run(15 * 60);
    const step = vi.spyOn(OrbSimulation.prototype, "step");
    const drawsBefore = gl.draws.length;
    frames.run(60);
    expect(gl.draws.length - drawsBefore).toBe(RESTING_FRAMES_PER_SECOND);
    expect(step).toHaveBeenCalledTimes(RESTING_FRAMES_PER_SECOND);
    for (const [dt] of step.mock.calls) expect(dt).toBeCloseTo(1 / RESTING_FRAMES_PER_SECOND, 6);
  });

  it.each([
    ["a new colour", (view: ReturnType<typeof render>) => view.rerender(<ParticleOrb particleCount={100} state="idle" color={[1, 0, 0]} />)],
    ["a resize", () => act(() => resizeObserver.report())],
  ])("draws the next display frame of a resting cloud after %s", (_change, change) => {
    vi.stubGlobal(
      "ResizeObserver",
      class {
        constructor(callback: () => void) {
          resizeObserver.report = callback;
        }
        observe() {}
        disconnect() {}
      },
    );
    const view = render(<ParticleOrb particleCount={100} state="idle" />);
    const gl = contexts[0]!;
    frames.run(15 * 60);
    // Just after a resting frame: asleep for the next eleven.
    const drawn = gl.draws.length;
    while (gl.draws.length === drawn) frames.run(1);
    frames.run(1);
    const drawsBefore = gl.draws.length;
    change(view);
    frames.run(1);
    expect(gl.draws.length).toBe(drawsBefore + 1);
  });

  it("takes prop changes on the next frame without restarting, and reads an amplitude holder itself", () => {
    const amplitude = { current: 0 };
    const { rerender } = render(<ParticleOrb particleCount={100} amplitude={amplitude} />);
    frames.run(2);
    const gl = contexts[0]!;
    const createProgram = vi.spyOn(gl, "createProgram");
    rerender(
      <ParticleOrb
        particleCount={100}
        amplitude={amplitude}
        state="speaking"
        shape="cube"
        color={[1, 0, 0]}
      />,
    );
    amplitude.current = 0.8;
    frames.run(2);
    expect(createProgram).not.toHaveBeenCalled();
    expect(gl.draws).toHaveLength(4);
  });

  it("builds a fresh set-up for a new particle count and frees the old one", () => {
    const { rerender } = render(<ParticleOrb particleCount={100} />);
    frames.run(1);
    const first = contexts[0]!;
    const oldObjects = [...first.live];
    rerender(<ParticleOrb particleCount={40} />);
    frames.run(1);
    expect(contexts).toHaveLength(1);
    expect(first.draws).toEqual([100, 40]);
    expect(oldObjects.filter((o) => first.live.has(o))).toEqual([]);
    expect(first.live.size).toBe(oldObjects.length);
  });

  it("survives a lost context and draws again once it is restored", () => {
    const { container, unmount } = render(<ParticleOrb particleCount={100} />);
    const canvas = container.querySelector("canvas")!;
    const gl = contexts[0]!;
    frames.run(1);
    const lost = new Event("webglcontextlost", { cancelable: true });
    act(() => {
      canvas.dispatchEvent(lost);
      gl.loseContext();
    });
    expect(lost.defaultPrevented).toBe(true);
    frames.run(2);
    expect(gl.draws).toHaveLength(1);
    act(() => {
      canvas.dispatchEvent(new Event("webglcontextrestored"));
    });
    frames.run(2);
    expect(gl.draws).toHaveLength(3);
    unmount();
    expect(gl.live.size).toBe(0);
  });

  it("pauses while the page is hidden and goes on when it shows again", () => {
    render(<ParticleOrb particleCount={100} />);
    const gl = contexts[0]!;
    const visibility = vi.spyOn(document, "visibilityState", "get").mockReturnValue("hidden");
    act(() => {
      document.dispatchEvent(new Event("visibilitychange"));
    });
    frames.run(3);
    expect(gl.draws).toHaveLength(0);
    visibility.mockReturnValue("visible");
    act(() => {
      document.dispatchEvent(new Event("visibilitychange"));
    });
    frames.run(2);
    expect(gl.draws).toHaveLength(2);
  });

  it("pauses while the canvas is off screen", () => {
    let report: IntersectionObserverCallback = () => {};
    vi.stubGlobal(
      "IntersectionObserver",
      class {
        constructor(callback: IntersectionObserverCallback) {
          report = callback;
        }
        observe() {}
        disconnect() {}
      },
    );
    render(<ParticleOrb particleCount={100} />);
    const gl = contexts[0]!;
    const seen = (isIntersecting: boolean) =>
      act(() => report([{ isIntersecting } as IntersectionObserverEntry], {} as IntersectionObserver));
    seen(false);
    frames.run(3);
    expect(gl.draws).toHaveLength(0);
    seen(true);
    frames.run(1);
    expect(gl.draws).toHaveLength(1);
  });

  it("asks for no frame while paused, from its first render on, and draws again once unpaused", () => {
    const { rerender } = render(<ParticleOrb particleCount={100} isPaused />);
    const gl = contexts[0]!;
    expect(frames.pending.size).toBe(0);
    rerender(<ParticleOrb particleCount={100} isPaused={false} />);
    frames.run(2);
    expect(gl.draws).toHaveLength(2);
    rerender(<ParticleOrb particleCount={100} isPaused />);
    expect(frames.pending.size).toBe(0);
    frames.run(3);
    expect(gl.draws).toHaveLength(2);
  });

  it("says once that it drew its first frame, after that frame, and not while paused", () => {
    const onFirstFrame = vi.fn();
    const { rerender } = render(<ParticleOrb particleCount={100} isPaused onFirstFrame={onFirstFrame} />);
    const gl = contexts[0]!;
    frames.run(2);
    expect(onFirstFrame).not.toHaveBeenCalled();
    rerender(<ParticleOrb particleCount={100} onFirstFrame={() => onFirstFrame(gl.draws.length)} />);
    frames.run(3);
    expect(onFirstFrame).toHaveBeenCalledTimes(1);
    expect(onFirstFrame).toHaveBeenCalledWith(1);
  });

  it("logs once and draws nothing without WebGL", () => {
    vi.mocked(HTMLCanvasElement.prototype.getContext).mockReturnValue(null);
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    render(<ParticleOrb particleCount={100} />);
    frames.run(2);
    expect(error.mock.calls).toEqual([["ParticleOrb: WebGL not supported"]]);
    expect(frames.pending.size).toBe(0);
  });

  it("sizes the drawing buffer from the window when the element has no size, at most twice over", () => {
    vi.spyOn(window, "devicePixelRatio", "get").mockReturnValue(3);
    const { container } = render(<ParticleOrb particleCount={10} />);
    const canvas = container.querySelector("canvas")!;
    expect([canvas.width, canvas.height]).toEqual([window.innerWidth * 2, window.innerHeight * 2]);
  });
});
