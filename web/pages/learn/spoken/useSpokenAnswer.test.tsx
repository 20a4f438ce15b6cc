// The spoken answer from microphone to score: the microphone asked for, the short, silent, refused and
// failed cases, the score handed on, and the microphone released on leaving.
import { act, cleanup, renderHook, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { FakeAudioContext, FakeStream } from "../../../test/fakeMicrophone";
import { type FakeServer, installFakeServer, reply } from "../../../test/fakeServer";
import { mediaVoiceRecorder, type VoiceRecorder } from "../../../talk";
import { isMicrophoneWithPage, onPageRecording } from "../../../talk/session/pageRecording";
import { useSpokenAnswer, type SpokenAnswerDeps } from "./useSpokenAnswer";

/** What a recorded container renders to: half a second of sound unless a test says otherwise. */
const rendered = vi.hoisted(() => ({ samples: new Float32Array(8_000).fill(0.2) }));

vi.mock("./spokenAudio", async (original) => ({
  ...(await original<typeof import("./spokenAudio")>()),
  renderSamples: vi.fn(() => Promise.resolve(rendered.samples)),
}));

class FakeRecorder {
  static last: FakeRecorder | null = null;
  static chunkBytes = 2000;
  state: RecordingState = "inactive";
  readonly mimeType = "audio/webm";
  ondataavailable: ((event: { data: Blob }) => void) | null = null;
  onstop: (() => void) | null = null;
  constructor(readonly stream: FakeStream) {
    FakeRecorder.last = this;
  }
  start() {
    this.state = "recording";
  }
  stop() {
    this.state = "inactive";
    this.ondataavailable?.({ data: new Blob([new Uint8Array(FakeRecorder.chunkBytes)]) });
    this.onstop?.();
  }
}

let stream: FakeStream;
let getUserMedia: ReturnType<typeof vi.fn>;
let server: FakeServer;
let deps: SpokenAnswerDeps;
const mediaRecorder = (recorded: MediaStream) =>
  mediaVoiceRecorder(recorded, (open) => new FakeRecorder(open as unknown as FakeStream) as unknown as MediaRecorder);

beforeEach(() => {
  localStorage.clear();
  stream = new FakeStream();
  getUserMedia = vi.fn(() => Promise.resolve(stream));
  deps = {
    getUserMedia: getUserMedia as SpokenAnswerDeps["getUserMedia"],
    createContext: () => new FakeAudioContext() as unknown as AudioContext,
    openRecorder: async ({ stream: recorded }) => mediaRecorder(recorded),
  };
  FakeRecorder.chunkBytes = 2000;
  rendered.samples = new Float32Array(8_000).fill(0.2);
  server = installFakeServer(() => reply({ text: "Por favor" }));
});
afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
});

async function speak(onScored = vi.fn()) {
  const hook = renderHook(() => useSpokenAnswer("por favor", onScored, deps));
  await act(async () => hook.result.current.toggle());
  expect(hook.result.current.state.phase).toBe("recording");
  await act(async () => hook.result.current.toggle());
  return { hook, onScored };
}

describe("useSpokenAnswer", () => {
  it("asks for a clean mono 16 kHz microphone, scores the transcript and hands it on", async () => {
    const { hook, onScored } = await speak();
    await waitFor(() => expect(hook.result.current.state.phase).toBe("scored"));
    expect(getUserMedia).toHaveBeenCalledWith({
      audio: { echoCancellation: true, noiseSuppression: true, autoGainControl: true, channelCount: 1, sampleRate: 16_000 },
    });
    expect(onScored).toHaveBeenCalledWith("Por favor", expect.objectContaining({ score: 1, ok: true }));
    expect(server.requests()).toEqual(["POST /transcribe-free"]);
    expect(stream.stopped).toBe(true);
  });

  it.each<[string, () => void, string, number]>([
    ["a recording under 500 bytes", () => void (FakeRecorder.chunkBytes = 499), "tooShort", 0],
    ["a recording that renders to under 0.3 s", () => void (rendered.samples = new Float32Array(4_799).fill(0.2)), "tooShort", 0],
    ["a silent recording", () => void (rendered.samples = new Float32Array(16_000)), "noSpeech", 0],
    ["an empty transcript", () => server.answer(() => reply({ text: "  " })), "noSpeech", 1],
    ["a transcription answered 500", () => server.answer(() => reply({ text: "stale" }, 500)), "failed", 1],
  ])("reports %s", async (_case, arrange, problem, requests) => {
    arrange();
    const { hook, onScored } = await speak();
    await waitFor(() => expect(hook.result.current.state).toEqual({ phase: "problem", problem }));
    expect(server.received).toHaveLength(requests);
    expect(onScored).not.toHaveBeenCalled();
  });

  it("takes the microphone from the talk session before it opens its own, and gives it back once recorded", async () => {
    const told: string[] = [];
    const stopYielding = onPageRecording({
      yieldMicrophone: () => told.push(`taken after ${getUserMedia.mock.calls.length} opens`),
      takeMicrophoneBack: () => told.push("given back"),
    });
    try {
      await speak();
    } finally {
      stopYielding();
    }
    expect(told).toEqual(["taken after 0 opens", "given back"]);
    expect(isMicrophoneWithPage()).toBe(false);
  });

  it("reports a refused microphone and records nothing", async () => {
    getUserMedia.mockRejectedValueOnce(new DOMException("denied", "NotAllowedError"));
    const hook = renderHook(() => useSpokenAnswer("hola", vi.fn(), deps));
    await act(async () => hook.result.current.toggle());
    expect(hook.result.current.state).toEqual({ phase: "problem", problem: "micOff" });
    expect(FakeRecorder.last?.stream).not.toBe(stream);
    expect(isMicrophoneWithPage()).toBe(false);
  });

  it("stops a running recording and releases the microphone when the page leaves", async () => {
    const onScored = vi.fn();
    const hook = renderHook(() => useSpokenAnswer("hola", onScored, deps));
    await act(async () => hook.result.current.toggle());
    expect(isMicrophoneWithPage()).toBe(true);
    hook.unmount();
    expect(stream.stopped).toBe(true);
    expect(isMicrophoneWithPage()).toBe(false);
    expect(FakeRecorder.last?.state).toBe("inactive");
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(server.received).toHaveLength(0);
  });

  it("posts the sample recorder's 16 kHz floats as they are", async () => {
    const samples = new Float32Array(8_000).fill(0.2);
    const sampleRecorder: VoiceRecorder = {
      kind: "samples",
      start: (onRecorded) => {
        const recording = { isRecording: true, stop: () => onRecorded({ kind: "samples", samples }, recording), drop: () => {} };
        return recording;
      },
      close: vi.fn(),
    };
    deps.openRecorder = async () => sampleRecorder;
    const { hook, onScored } = await speak();
    await waitFor(() => expect(hook.result.current.state.phase).toBe("scored"));
    const [request] = server.received;
    expect(request?.headers.get("content-type")).toBe("application/octet-stream");
    expect(onScored).toHaveBeenCalledWith("Por favor", expect.objectContaining({ ok: true }));
    expect(sampleRecorder.close).toHaveBeenCalled();
    expect(stream.stopped).toBe(true);
  });

  it("reports a failure when nothing can record here, and lets the microphone go", async () => {
    deps.openRecorder = async () => null;
    const hook = renderHook(() => useSpokenAnswer("hola", vi.fn(), deps));
    await act(async () => hook.result.current.toggle());
    expect(hook.result.current.state).toEqual({ phase: "problem", problem: "failed" });
    expect(stream.stopped).toBe(true);
  });
});
