// Where the device secret lives: the shell's keyring on the desktop, localStorage in a browser, and a
// secret an earlier desktop version left in localStorage moved to the shell's earlier slot at its first
// use, kept there until forgotten.
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { installFakeBridge, type FakeBridge } from "../../test/fakeBridge";
import { installFakeDeviceSecret, type FakeDeviceSecret } from "../../test/fakeDeviceSecret";
import { jwt } from "../../test/fakeServer";
import { clearCipherKey, deriveCipherKey, openSealed, openText, saltKey, sealText } from "./atRestCipher";
import { deviceSecretKey, forgetDeviceSecret, forgetEarlierDeviceSecret, onSecretOutsideKeyring } from "./keyMaterial";

// Sealed by an earlier version: PBKDF2-SHA-256 over "<secret>:user-42" and this salt (OpenSSL).
const earlier = {
  salt: "AAECAwQFBgcICQoLDA0ODw==",
  secret: "//79/Pv6+fj39vX08/Lx8O/u7ezr6uno5+bl5OPi4eA=",
  sealed: "enc1:AQgPFh0kKzI5QEdO.n/T3Z6l5I959jxcu9ZNsXpDtrovK1U1xtoVET0FLe796Bw==",
  plain: "Grüße, Quvo 🔮",
};
const token = jwt({ sub: "user-42", exp: 1_900_000_000 });

let bridge: FakeBridge | undefined;
beforeEach(() => {
  localStorage.clear();
  clearCipherKey();
});
afterEach(() => {
  clearCipherKey();
  bridge?.uninstall();
  bridge = undefined;
});

function desktop(inKeyring = true): FakeDeviceSecret {
  bridge = installFakeBridge();
  return installFakeDeviceSecret(bridge, inKeyring);
}

describe("on the desktop", () => {
  it("keeps the secret in the shell and writes none to localStorage", async () => {
    const shell = desktop();
    await deriveCipherKey(token);
    const sealed = await sealText("my diagnosis is X");
    expect(localStorage.getItem(deviceSecretKey)).toBeNull();
    expect(shell.kept).not.toBeNull();
    expect(await openText(sealed)).toBe("my diagnosis is X");

    // The key follows the shell's secret, not anything in the page's storage.
    shell.kept = earlier.secret;
    await deriveCipherKey(token);
    expect(await openSealed(sealed)).toEqual({ readable: false });
  });

  it("moves a secret an earlier version left in localStorage into the shell's earlier slot, opening what it sealed", async () => {
    localStorage.setItem(saltKey, earlier.salt);
    localStorage.setItem(deviceSecretKey, earlier.secret);
    const shell = desktop();
    await deriveCipherKey(token);
    expect(localStorage.getItem(deviceSecretKey)).toBeNull();
    expect(shell.earlier).toBe(earlier.secret);
    expect(shell.kept).not.toBe(earlier.secret);
    expect(await openText(earlier.sealed)).toBe(earlier.plain);
    // What is sealed now is under the device's own secret, which the earlier one does not open.
    const sealed = await sealText("sealed after the move");
    shell.kept = earlier.secret;
    await deriveCipherKey(token);
    expect(await openSealed(sealed)).toEqual({ readable: false });
  });

  it.each([
    ["the shell's earlier slot keeps another one", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA="],
    ["the shell cannot keep it", null],
  ])("leaves the earlier secret in localStorage when %s", async (_case, keptBefore) => {
    localStorage.setItem(deviceSecretKey, earlier.secret);
    const shell = desktop();
    shell.earlier = keptBefore;
    if (keptBefore === null) bridge!.handle("plugin:device-secret|get", () => ({ secret: "AAAA", inKeyring: true }));
    await deriveCipherKey(token);
    expect(localStorage.getItem(deviceSecretKey)).toBe(earlier.secret);
  });

  it("forgets the earlier secret in the shell and in localStorage, and keeps the device's own", async () => {
    localStorage.setItem(deviceSecretKey, earlier.secret);
    const shell = desktop();
    await deriveCipherKey(token);
    const own = shell.kept;
    localStorage.setItem(deviceSecretKey, earlier.secret);
    await forgetEarlierDeviceSecret();
    expect(shell.earlier).toBeNull();
    expect(shell.kept).toBe(own);
    expect(localStorage.getItem(deviceSecretKey)).toBeNull();
  });

  it.each([
    ["in the keyring", true, 0],
    ["in the fallback file", false, 1],
  ])("says when the secret is %s", async (_case, inKeyring, told) => {
    desktop(inKeyring);
    let heard = 0;
    const stop = onSecretOutsideKeyring(() => (heard += 1));
    await deriveCipherKey(token);
    stop();
    expect(heard).toBe(told);
  });

  it("forgets the secret in the shell and any left in localStorage", async () => {
    const shell = desktop();
    await deriveCipherKey(token);
    localStorage.setItem(deviceSecretKey, earlier.secret);
    await forgetDeviceSecret();
    expect(shell.kept).toBeNull();
    expect(localStorage.getItem(deviceSecretKey)).toBeNull();
  });
});

describe("in a browser", () => {
  it("keeps the secret in localStorage and asks no shell", async () => {
    localStorage.setItem(saltKey, earlier.salt);
    localStorage.setItem(deviceSecretKey, earlier.secret);
    await deriveCipherKey(token);
    expect(await openText(earlier.sealed)).toBe(earlier.plain);
    await forgetEarlierDeviceSecret();
    expect(await openText(earlier.sealed)).toBe(earlier.plain);
    expect(localStorage.getItem(deviceSecretKey)).toBe(earlier.secret);
    await forgetDeviceSecret();
    expect(localStorage.getItem(deviceSecretKey)).toBeNull();
  });
});
