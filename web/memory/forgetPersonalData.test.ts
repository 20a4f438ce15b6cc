// Wipe & sign out on the desktop: every record gone, and the secret the key is made from gone from the
// shell (the keyring or its fallback file) and from localStorage.
import { afterEach, expect, it } from "vitest";
import { installFakeDeviceSecret } from "../test/fakeDeviceSecret";
import { signInWithKey, signOut } from "../test/accountSessions";
import { nativeBackEnd, type NativeBackEnd } from "../test/memoryBackEnds";
import { deviceSecretKey, saltKey } from "./cipher";
import { forgetPersonalData } from "./forgetPersonalData";
import { localStore } from "./store";

let backEnd: NativeBackEnd | undefined;
afterEach(async () => {
  signOut();
  await backEnd?.close();
  backEnd = undefined;
  localStorage.clear();
});

it("removes the records, the salt and the device secret from the shell and from localStorage", async () => {
  backEnd = nativeBackEnd();
  const shell = installFakeDeviceSecret(backEnd.bridge);
  await signInWithKey("user-1");
  await localStore.saveTurn("s", "my diagnosis is X", "noted");
  localStorage.setItem(deviceSecretKey, "left by an earlier version");
  expect(shell.kept).not.toBeNull();

  await forgetPersonalData();
  expect(shell.kept).toBeNull();
  expect(backEnd.bridge.calls.map((call) => call.cmd)).toContain("plugin:device-secret|forget");
  expect(localStorage.getItem(deviceSecretKey)).toBeNull();
  expect(localStorage.getItem(saltKey)).toBeNull();
  expect(await backEnd.stored("conversations")).toEqual([]);
});
