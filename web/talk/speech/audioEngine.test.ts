// Speech playback by Web Audio and by an audio element: ending, volume, interrupts; unlocking the context.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { AudioEngine, sessionAudioEngine, type AudioEngineDeps } from "./audioEngine";
import { browserTimers } from "../shared/timers";
import { reportDroppedFailuresTo, type DroppedFailureSink } from "../../logging";
import { installFakeBridge, type FakeBridge } from "../../test/fakeBridge";

// A context whose sources end only when the test says so.
class FakeSource {
  buffer: { duration: number } | null = null;
  onended: (() => void) | null = null;
  started = false;
  stopped = false;
  connect() {}
  start() {
    this.started = true;
  }
  stop() {
    this.stopped = true;
  }
}

function contextClass({ startState = "running", resumes = true, decode = "ok" as "ok" | "reject" | "throw", duration = 2 } = {}) {
  const made: FakeContext[] = [];
  class FakeContext {
    state: string = startState;
    sources: FakeSource[] = [];
    gain = { gain: { value: -1 }, connect() {} };
    buffers: number[][] = [];
    destination = {};
    constructor(readonly options?: AudioContextOptions) {
      made.push(this);
    }
    resume() {
      if (resumes) this.state = "running";
      return resumes ? Promise.resolve() : new Promise<void>(() => {});
    }
    createBufferSource() {
      const source = new FakeSource();
      this.sources.push(source);
      return source;
    }
    createGain() {
      return this.gain;
    }
    createBuffer(channels: number, length: number, rate: number) {
      this.buffers.push([channels, length, rate]);
      return {};
    }
    decodeAudioData(bytes: ArrayBuffer) {
      if (decode === "throw") throw new TypeError("detached");
      if (decode === "reject") return Promise.reject(new DOMException("bad audio", "EncodingError"));
      expect(bytes.byteLength).toBe(3);
      return Promise.resolve({ duration });
    }
  }
  return { Context: FakeContext as unknown as new () => AudioContext, made };
}

// An audio element that plays until the test ends it.
function fakeAudioElement({ blocked = false } = {}) {
  const element = {
    src: "",
    volume: 1,
    paused: true,
    error: null as { code: number; message: string } | null,
    onended: null as (() => void) | null,
    onerror: null as ((event: unknown) => void) | null,
    onplaying: null as (() => void) | null,
    play: vi.fn(() => {
      if (blocked) return Promise.reject(new DOMException("not allowed", "NotAllowedError"));
      element.paused = false;
      queueMicrotask(() => element.onplaying?.());
      return Promise.resolve();
    }),
    pause: vi.fn(() => {
      element.paused = true;
    }),
    removeAttribute: vi.fn(() => {
      element.src = "";
    }),
    load: vi.fn(),
  };
  return element;
}

function engineWith(Context: (new () => AudioContext) | undefined, element = fakeAudioElement()) {
  const revoked: string[] = [];
  const deps: AudioEngineDeps = {
    AudioContext: Context,
    createAudio: () => element as unknown as HTMLAudioElement,
    createObjectURL: () => "blob:speech",
    revokeObjectURL: (url) => revoked.push(url),
    timers: browserTimers,
    random: () => 0.5,
  };
  return { engine: new AudioEngine(deps), deps, element, revoked };
}

const bytes = () => new Uint8Array([1, 2, 3]).buffer as ArrayBuffer;

let reports: [string, unknown][] = [];
let previousSink: DroppedFailureSink;
beforeEach(() => {
  vi.useFakeTimers();
  reports = [];
  previousSink = reportDroppedFailuresTo((what, error) => reports.push([what, error]));
});
afterEach(() => {
  reportDroppedFailuresTo(previousSink);
  vi.useRealTimers();
});

function track(promise: Promise<void>) {
  let isDone = false;
  void promise.then(() => {
    isDone = true;
  });
  return () => isDone;
}

describe("Web Audio playback", () => {
  it("plays to the end event, moves the orb while playing and follows the volume within 120 ms", async () => {
    const { Context, made } = contextClass();
    const { engine } = engineWith(Context);
    const volume = { current: 1 };
    const levels: number[] = [];
    const isDone = track(engine.playBytes(bytes(), { volume, onAmplitude: (level) => levels.push(level) }));
    await vi.advanceTimersByTimeAsync(0);
    const context = made[0];
    const source = context?.sources[0];
    expect(source?.started).toBe(true);
    expect(context?.gain.gain.value).toBe(1);
    volume.current = 0.12;
    await vi.advanceTimersByTimeAsync(120);
    expect(context?.gain.gain.value).toBe(0.12);
    expect(levels.at(-1)).toBe(0.375);
    volume.current = 3;
    await vi.advanceTimersByTimeAsync(120);
    expect(context?.gain.gain.value).toBe(1);
    source?.onended?.();
    await vi.advanceTimersByTimeAsync(0);
    expect(isDone()).toBe(true);
    expect(levels.at(-1)).toBe(0);
  });

  it("finishes a 10-second clip at the latest 10.5 s after it started", async () => {
    const { Context } = contextClass({ duration: 10 });
    const { engine } = engineWith(Context);
    const isDone = track(engine.playBytes(bytes()));
    await vi.advanceTimersByTimeAsync(10_499);
    expect(isDone()).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect(isDone()).toBe(true);
  });

  it("stops the sound at once on an interrupt and drops the orb's level to 0", async () => {
    const { Context, made } = contextClass();
    const { engine } = engineWith(Context);
    const interrupt = new AbortController();
    const levels: number[] = [];
    const isDone = track(engine.playBytes(bytes(), { signal: interrupt.signal, onAmplitude: (level) => levels.push(level) }));
    await vi.advanceTimersByTimeAsync(240);
    interrupt.abort();
    await vi.advanceTimersByTimeAsync(0);
    expect(made[0]?.sources[0]?.stopped).toBe(true);
    expect(levels.at(-1)).toBe(0);
    expect(isDone()).toBe(true);
  });

  it.each([
    ["reject", "webAudioPlayback: decodeAudioData"],
    ["throw", "webAudioPlayback: decodeAudioData (thrown at once)"],
  ] as const)("skips audio whose decoding fails (%s)", async (decode, line) => {
    const { Context, made } = contextClass({ decode });
    const { engine } = engineWith(Context);
    await engine.playBytes(bytes());
    expect(made[0]?.sources).toEqual([]);
    expect(reports).toEqual([[line, expect.anything()]]);
  });

  it("does nothing once the signal has fired", async () => {
    const { Context, made } = contextClass();
    const { engine } = engineWith(Context);
    await engine.playBytes(bytes(), { signal: AbortSignal.abort() });
    expect(made).toEqual([]);
  });
});

describe("the audio context", () => {
  it("unlocks once: one silent frame at 22,050 Hz and a resume", () => {
    const { Context, made } = contextClass({ startState: "suspended" });
    const { engine } = engineWith(Context);
    engine.unlock();
    engine.unlock();
    expect(made).toHaveLength(1);
    expect(made[0]?.buffers).toEqual([[1, 1, 22_050]]);
    expect(made[0]?.sources[0]?.started).toBe(true);
    expect(made[0]?.state).toBe("running");
    expect(engine.unlocked).toBe(true);
  });

  it("is made again after it was closed", () => {
    const { Context, made } = contextClass();
    const { engine } = engineWith(Context);
    const first = engine.createContext() as unknown as { state: string };
    expect(engine.createContext()).toBe(first);
    first.state = "closed";
    expect(engine.createContext()).not.toBe(first);
    expect(made).toHaveLength(2);
  });

  // In the desktop app nothing plays through the session's context; in a browser the server's speech does.
  it.each([
    ["the desktop app", true, { sampleRate: 16_000 }],
    ["a browser", false, undefined],
  ])("runs the session's at the voice rate only in %s", (_where, isHosted, options) => {
    const bridge: FakeBridge | undefined = isHosted ? installFakeBridge() : undefined;
    vi.spyOn(navigator, "userAgent", "get").mockReturnValue("Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko)");
    try {
      const { Context, made } = contextClass();
      sessionAudioEngine(engineWith(Context).deps).createContext();
      expect(made[0]?.options).toEqual(options);
    } finally {
      bridge?.uninstall();
      vi.restoreAllMocks();
    }
  });
});

describe("audio element playback", () => {
  it("takes over when the context stays suspended for 400 ms", async () => {
    const { Context, made } = contextClass({ startState: "suspended", resumes: false });
    const { engine, element, revoked } = engineWith(Context);
    const isDone = track(engine.playBytes(bytes()));
    await vi.advanceTimersByTimeAsync(399);
    expect(element.play).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(1);
    expect(element.play).toHaveBeenCalled();
    expect(made[0]?.sources).toEqual([]);
    element.onended?.();
    await vi.advanceTimersByTimeAsync(0);
    expect(isDone()).toBe(true);
    expect(revoked).toEqual(["blob:speech"]);
  });

  it("plays without Web Audio, ducks with the volume and stops at once on an interrupt", async () => {
    const { engine, element, revoked } = engineWith(undefined);
    const interrupt = new AbortController();
    const volume = { current: 1 };
    const levels: number[] = [];
    const playing = track(
      engine.playBytes(bytes(), { signal: interrupt.signal, volume, onAmplitude: (level) => levels.push(level) }),
    );
    await vi.advanceTimersByTimeAsync(0);
    expect(element.src).toBe("blob:speech");
    volume.current = 0.12;
    await vi.advanceTimersByTimeAsync(120);
    expect(element.volume).toBe(0.12);
    interrupt.abort();
    await vi.advanceTimersByTimeAsync(0);
    expect(playing()).toBe(true);
    expect(element.pause).toHaveBeenCalled();
    expect(element.src).toBe("");
    expect(levels.at(-1)).toBe(0);
    expect(revoked).toEqual(["blob:speech"]);
  });

  it("finishes when the browser blocks playback", async () => {
    const { engine, element } = engineWith(undefined, fakeAudioElement({ blocked: true }));
    await engine.playBytes(bytes());
    expect(element.onended).toBeNull();
    expect(reports).toEqual([["htmlAudioPlayback: play", expect.anything()]]);
  });

  it("finishes on an error and names its code", async () => {
    const { engine, element } = engineWith(undefined);
    const isDone = track(engine.playBytes(bytes()));
    await vi.advanceTimersByTimeAsync(0);
    element.error = { code: 4, message: "unsupported" };
    element.onerror?.(new Event("error"));
    await vi.advanceTimersByTimeAsync(0);
    expect(isDone()).toBe(true);
    expect(reports).toEqual([["htmlAudioPlayback: audio element", "code=4: unsupported"]]);
  });
});
