// The wizard's microphone step: a browser grant is not kept open, and the native shell is never asked.
import { afterEach, describe, expect, it, vi } from "vitest";
import { installFakeBridge } from "../../test/fakeBridge";
import { onboardingSeams } from "./onboardingSeams";

function fakeMediaDevices(getUserMedia: () => Promise<MediaStream>) {
  Object.defineProperty(navigator, "mediaDevices", { value: { getUserMedia: vi.fn(getUserMedia) }, configurable: true });
  return navigator.mediaDevices.getUserMedia as ReturnType<typeof vi.fn>;
}

afterEach(() => {
  Reflect.deleteProperty(navigator, "mediaDevices");
});

describe("asking for the microphone", () => {
  it("stops a browser grant's tracks at once", async () => {
    const stop = vi.fn();
    const request = fakeMediaDevices(() => Promise.resolve({ getTracks: () => [{ stop }, { stop }] } as unknown as MediaStream));
    expect(await onboardingSeams.requestMicrophone()).toBe(true);
    expect(request).toHaveBeenCalledWith({ audio: true });
    expect(stop).toHaveBeenCalledTimes(2);
  });

  it("reports a refusal as not granted", async () => {
    fakeMediaDevices(() => Promise.reject(new DOMException("denied", "NotAllowedError")));
    expect(await onboardingSeams.requestMicrophone()).toBe(false);
  });

  it("asks nothing in the native shell, which asks when talking starts", async () => {
    const bridge = installFakeBridge();
    try {
      const request = fakeMediaDevices(() => Promise.reject(new Error("must not be called")));
      expect(await onboardingSeams.requestMicrophone()).toBe(true);
      expect(request).not.toHaveBeenCalled();
    } finally {
      bridge.uninstall();
    }
  });
});
