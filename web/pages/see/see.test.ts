// The See page's frame size, sources, error texts and its one-stream and newest-answer rules.
import { act, renderHook } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { ApiError } from "../../api";
import { availableSources, startErrorKey } from "./seeSources";
import { askErrorKey } from "./visionApi";
import { captureFrame, fitFrame, FrameCaptureError, type VisionFrame } from "./visionFrame";
import { useVisionAsk } from "./useVisionAsk";
import { useVisionStream } from "./useVisionStream";

describe("the frame's size", () => {
  it.each([
    [4032, 3024, 1024, 768],
    [3024, 4032, 768, 1024],
    [640, 480, 640, 480],
    [5000, 3, 1024, 1],
    [1024, 1024, 1024, 1024],
  ])("%i×%i is sent as %i×%i", (width, height, sentWidth, sentHeight) => {
    expect(fitFrame(width, height)).toEqual({ width: sentWidth, height: sentHeight });
  });
});

describe("capturing a frame", () => {
  const video = (videoWidth: number, videoHeight: number) => ({ videoWidth, videoHeight }) as HTMLVideoElement;

  it("draws the shrunk frame and sends the JPEG's base64 without its prefix", () => {
    const drawImage = vi.fn();
    const canvas = { width: 0, height: 0, getContext: () => ({ drawImage }), toDataURL: vi.fn(() => "data:image/jpeg;base64,QUJD") };
    const frame = captureFrame(video(4032, 3024), () => canvas as unknown as HTMLCanvasElement);
    expect([canvas.width, canvas.height]).toEqual([1024, 768]);
    expect(drawImage).toHaveBeenCalledWith(expect.anything(), 0, 0, 1024, 768);
    expect(canvas.toDataURL).toHaveBeenCalledWith("image/jpeg", 0.7);
    expect(frame).toEqual({ base64: "QUJD", dataUrl: "data:image/jpeg;base64,QUJD", mediaType: "image/jpeg" });
  });

  it("fails for a video without a frame and for a canvas that does not encode JPEG", () => {
    expect(() => captureFrame(video(0, 0))).toThrow(FrameCaptureError);
    const png = { getContext: () => ({ drawImage: () => undefined }), toDataURL: () => "data:image/png;base64,QUJD" };
    expect(() => captureFrame(video(10, 10), () => png as unknown as HTMLCanvasElement)).toThrow(FrameCaptureError);
  });
});

describe("sources and errors", () => {
  it.each([
    [{ hasCamera: true, hasScreen: true, isNativeHost: false }, ["camera", "screen"]],
    [{ hasCamera: true, hasScreen: true, isNativeHost: true }, ["camera"]],
    [{ hasCamera: false, hasScreen: true, isNativeHost: false }, ["screen"]],
  ])("%j offers %j", (facts, sources) => {
    expect(availableSources(facts)).toEqual(sources);
  });

  it.each([
    [new DOMException("denied by user", "NotAllowedError"), "camera", "cameraBlocked"],
    [new DOMException("x", "NotAllowedError"), "screen", "screenBlocked"],
    [new Error("Permission dismissed"), "screen", "screenBlocked"],
    [new DOMException("Requested device not found", "NotFoundError"), "camera", "noCamera"],
    [new Error("camera not found"), "camera", "noCamera"],
    ["busy", "camera", "startFailed"],
  ] as const)("%s on the %s reads as %s", (error, source, key) => {
    expect(startErrorKey(error, source)).toBe(key);
  });

  it("reads a 400 as a frame too large and anything else as a failed analysis", () => {
    expect(askErrorKey(new ApiError(400, "too big"))).toBe("tooLarge");
    expect(askErrorKey(new ApiError(500, "boom"))).toBe("analyzeFailed");
    expect(askErrorKey(new TypeError("Failed to fetch"))).toBe("analyzeFailed");
  });
});

function fakeStream() {
  const stop = vi.fn();
  const track = { stop, addEventListener: vi.fn() };
  return { stream: { getTracks: () => [track], getVideoTracks: () => [track] } as unknown as MediaStream, stop };
}

function deferred<T>() {
  let resolve!: (value: T) => void;
  const promise = new Promise<T>((done) => (resolve = done));
  return { promise, resolve };
}

describe("holding one stream", () => {
  it("stops a grant that arrives after a newer start, and the running stream on leaving", async () => {
    const grants = [deferred<MediaStream>(), deferred<MediaStream>()];
    const open = vi.fn(() => grants[open.mock.calls.length - 1]!.promise);
    const { result, unmount } = renderHook(() => useVisionStream("camera", open));
    act(() => result.current.start());
    act(() => result.current.start());
    const [late, current] = [fakeStream(), fakeStream()];
    await act(async () => grants[1]!.resolve(current.stream));
    await act(async () => grants[0]!.resolve(late.stream));
    expect(late.stop).toHaveBeenCalled();
    expect(result.current.stream).toBe(current.stream);
    expect(current.stop).not.toHaveBeenCalled();
    unmount();
    expect(current.stop).toHaveBeenCalled();
  });

  it("stops a grant that arrives after Stop or a switch of source", async () => {
    for (const cancel of ["stop", "switch"] as const) {
      const grant = deferred<MediaStream>();
      const { result } = renderHook(() => useVisionStream("camera", () => grant.promise));
      act(() => result.current.start());
      act(() => (cancel === "stop" ? result.current.stop() : result.current.switchTo("screen")));
      const late = fakeStream();
      await act(async () => grant.resolve(late.stream));
      expect(late.stop).toHaveBeenCalled();
      expect(result.current.stream).toBeNull();
    }
  });

  it("restarts a running camera facing the other way on a flip", async () => {
    const open = vi.fn(() => Promise.resolve(fakeStream().stream));
    const { result } = renderHook(() => useVisionStream("camera", open));
    await act(async () => result.current.start());
    await act(async () => result.current.flip());
    expect(open.mock.calls).toEqual([
      ["camera", "environment"],
      ["camera", "user"],
    ]);
  });
});

describe("asking about a frame", () => {
  const video = { videoWidth: 0, videoHeight: 0 } as HTMLVideoElement;

  it("asks for a stream first and reports a video without a frame", () => {
    const { result } = renderHook(() => useVisionAsk(() => Promise.resolve("")));
    act(() => result.current.ask(null, false, "q"));
    expect(result.current.error).toBe("noStream");
    act(() => result.current.ask(video, true, "q"));
    expect(result.current.error).toBe("captureFailed");
  });

  it("shows only the newest capture's answer", async () => {
    const answers = [deferred<string>(), deferred<string>()];
    const analyze = vi.fn((_frame: VisionFrame, _prompt: string) => answers[analyze.mock.calls.length - 1]!.promise);
    const frame: VisionFrame = { base64: "QQ==", dataUrl: "data:image/jpeg;base64,QQ==", mediaType: "image/jpeg" };
    const { result } = renderHook(() => useVisionAsk(analyze, () => frame));
    act(() => result.current.ask(video, true, "first"));
    act(() => result.current.ask(video, true, "second"));
    await act(async () => answers[1]!.resolve("newest"));
    await act(async () => answers[0]!.resolve("older"));
    expect(result.current.answer).toBe("newest");
    expect(analyze.mock.calls.map((call) => call[1])).toEqual(["first", "second"]);
  });
});
