// This device's id, its fingerprint made and registered once, and the name it goes by.
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { installFakeBridge, type FakeBridge } from "../../test/fakeBridge";
import {
  computeFingerprint,
  deviceName,
  getDeviceId,
  registerFingerprint,
  resetDeviceIdentityForTests,
} from "./deviceIdentity";

let bridge: FakeBridge | undefined;
beforeEach(() => {
  localStorage.clear();
  resetDeviceIdentityForTests();
});
afterEach(() => {
  bridge?.uninstall();
  bridge = undefined;
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

describe("the device id", () => {
  it("makes a random web id once and keeps it", () => {
    const id = getDeviceId();
    expect(id).toMatch(/^web-[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
    expect(getDeviceId()).toBe(id);
    expect(localStorage.getItem("quvo_device_id")).toBe(id);
  });

  it("prefers a stored fingerprint to the random id", () => {
    localStorage.setItem("quvo_device_id", "web-old");
    localStorage.setItem("quvo_device_fingerprint", "fp-0123");
    expect(getDeviceId()).toBe("fp-0123");
  });

  it("is the registered fingerprint once there is one", async () => {
    localStorage.setItem("quvo_device_id", "web-old");
    const fingerprint = await registerFingerprint();
    expect(getDeviceId()).toBe(fingerprint);
  });

  it("is empty where localStorage refuses access", () => {
    vi.stubGlobal("localStorage", {
      getItem: () => null,
      setItem: () => {
        throw new DOMException("refused", "SecurityError");
      },
    });
    expect(getDeviceId()).toBe("");
  });
});

describe("the fingerprint", () => {
  it('is "fp-" and 32 hex digits of a digest, the same on every computation', async () => {
    const fingerprint = await computeFingerprint();
    expect(fingerprint).toMatch(/^fp-[0-9a-f]{32}$/);
    expect(await computeFingerprint()).toBe(fingerprint);
  });

  it('is "fp-" and 8 hex digits without a digest', async () => {
    const withoutDigest = await computeFingerprint(null);
    expect(withoutDigest).toMatch(/^fp-[0-9a-f]{8}$/);
    const failing = { digest: () => Promise.reject(new Error("no")) } as unknown as SubtleCrypto;
    expect(await computeFingerprint(failing)).toBe(withoutDigest);
  });

  it("changes with the device's traits", async () => {
    const before = await computeFingerprint();
    vi.stubGlobal("devicePixelRatio", 3);
    expect(await computeFingerprint()).not.toBe(before);
  });

  it("is registered once: a stored one is used as it is, even after the traits changed", async () => {
    const first = await registerFingerprint();
    expect(localStorage.getItem("quvo_device_fingerprint")).toBe(first);
    vi.stubGlobal("devicePixelRatio", 3);
    resetDeviceIdentityForTests();
    expect(await registerFingerprint()).toBe(first);
    expect(getDeviceId()).toBe(first);
  });
});

describe("the device name", () => {
  const linuxChrome = "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/124.0.0.0 Safari/537.36";

  it("names the browser and platform in a browser, the app in the shell", () => {
    vi.spyOn(navigator, "userAgent", "get").mockReturnValue(linuxChrome);
    expect(deviceName()).toBe("Chrome on Linux");
    bridge = installFakeBridge();
    expect(deviceName()).toBe("Quvo on Linux");
  });
});
