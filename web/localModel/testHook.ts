// Lets the end-to-end tests run the on-device model's path in the real app, which has no WebGPU and no
// way to the model's hosts. Present only in the native shell when the shell says this launch is a test
// one (QUVO_TEST_PAGES), never in a browser. The stand-in library is a chunk of its own, fetched only
// when a test asks for it.
import { hostSettings, isNativeHost } from "../native";
import type { FakeEngineOptions } from "./fakeLocalLibrary";
import { forgetLocalEngines } from "./localEngine";
import { replaceLocalLibrary } from "./localLibrary";

const localModelHook = {
  /** WebGPU counts as present and the stand-in library loads in place of the published one. */
  useFakeEngine(options: FakeEngineOptions = {}): void {
    forgetLocalEngines();
    replaceLocalLibrary(() => import("./fakeLocalLibrary").then(({ createFakeLocalLibrary }) => createFakeLocalLibrary(options)));
  },
};

type TestHooks = Record<string, unknown>;

export function installLocalModelTestHook(): void {
  if (typeof window === "undefined" || !isNativeHost() || hostSettings().testPages !== "1") return;
  const scope = window as unknown as { __QUVO_TEST__?: TestHooks };
  scope.__QUVO_TEST__ = { ...scope.__QUVO_TEST__, localModel: localModelHook };
}
