// One still from the camera or the screen: its size, its base64, and the stream stopped whatever happens.
import { describe, expect, it } from "vitest";
import { manualClock, settle } from "../../test/manualClock";
import { FakeStream } from "../../test/fakeMicrophone";
import { captureStill, kCameraStill, kFirstFrameLimitMs, kScreenStill, stillSize, type StillFrame } from "./stillCapture";

describe("the still's size", () => {
  it.each([
    [{ width: 1920, height: 1080 }, kCameraStill.maxWidth, { width: 1280, height: 720 }],
    [{ width: 640, height: 480 }, kCameraStill.maxWidth, { width: 640, height: 480 }],
    [{ width: 3000, height: 1001 }, kScreenStill.maxWidth, { width: 1920, height: 641 }],
    [{ width: 0, height: 0 }, kScreenStill.maxWidth, { width: 0, height: 0 }],
  ])("%o at most %i wide is %o", (frame, maxWidth, expected) => {
    expect(stillSize(frame, maxWidth)).toEqual(expected);
  });
});

type Path = "frame" | "no frame" | "frame fails" | "encode fails";

function capture(path: Path) {
  const clock = manualClock();
  const stream = new FakeStream();
  const encoded: { size: StillFrame; quality: number }[] = [];
  const frame = { width: 2560, height: 1440 };
  const result = captureStill(
    {
      open: async () => stream as unknown as MediaStream,
      firstFrame: () => {
        if (path === "no frame") return new Promise<StillFrame>(() => {});
        if (path === "frame fails") return Promise.reject(new Error("no video"));
        return Promise.resolve(frame);
      },
      encode: (_frame, size, quality) => {
        if (path === "encode fails") throw new Error("tainted canvas");
        encoded.push({ size, quality });
        return "data:image/jpeg;base64,QUJD";
      },
      timers: clock,
    },
    kCameraStill,
  );
  return { clock, stream, encoded, result };
}

describe("capturing a still", () => {
  it("answers the JPEG's base64 without its prefix, drawn at most 1,280 wide at quality 0.8", async () => {
    const { result, encoded, stream } = capture("frame");
    await expect(result).resolves.toBe("QUJD");
    expect(encoded).toEqual([{ size: { width: 1280, height: 720 }, quality: 0.8 }]);
    expect(stream.stopped).toBe(true);
  });

  it.each<Path>(["frame fails", "encode fails"])("stops the stream when the %s", async (path) => {
    const { result, stream } = capture(path);
    await expect(result).rejects.toThrow();
    expect(stream.stopped).toBe(true);
  });

  it("gives up and stops the camera when no frame shows within the limit", async () => {
    const { result, stream, clock } = capture("no frame");
    const outcome = result.catch((error: unknown) => error);
    await settle();
    await clock.advance(kFirstFrameLimitMs - 1);
    expect(stream.stopped).toBe(false);
    await clock.advance(1);
    expect(await outcome).toBeInstanceOf(Error);
    expect(stream.stopped).toBe(true);
  });
});
