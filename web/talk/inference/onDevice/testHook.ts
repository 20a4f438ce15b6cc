// Lets the end-to-end tests run the on-device model's path in the real app, which has no WebGPU and no
// way to the model's hosts: they can check that the published library's chunk arrives, and stand a fake
// library in for it. Installed by the test build only, and there only in the native shell, never in a
// browser. The fake is a chunk of its own, fetched only when asked for.
import { isNativeHost } from "../../../native";
import type { FakeEngineOptions } from "./fakeLocalLibrary";
import { forgetLocalEngines } from "./localEngine";
import { publishedLibrary, replaceLocalLibrary } from "./localLibrary";
import { localModelCatalog } from "./localModelCatalog";

/** The catalogue's ids that the published library's own configuration lists. */
async function publishedCatalogueIds(): Promise<string[]> {
  const { prebuiltAppConfig } = await publishedLibrary();
  const listed = (prebuiltAppConfig as { model_list?: { model_id?: unknown }[] }).model_list ?? [];
  return localModelCatalog.filter(({ id }) => listed.some((record) => record.model_id === id)).map(({ id }) => id);
}

const localModelHook = {
  /** Loads the published library's chunk (never a model) and answers which catalogue models it knows. */
  publishedCatalogueIds,
  /** WebGPU counts as present and the stand-in library loads in place of the published one. */
  useFakeEngine(options: FakeEngineOptions = {}): void {
    forgetLocalEngines();
    replaceLocalLibrary(() => import("./fakeLocalLibrary").then(({ createFakeLocalLibrary }) => createFakeLocalLibrary(options)));
  },
};

type TestHooks = Record<string, unknown>;

export function installLocalModelTestHook(): void {
  if (typeof window === "undefined" || !isNativeHost()) return;
  const scope = window as unknown as { __QUVO_TEST__?: TestHooks };
  scope.__QUVO_TEST__ = { ...scope.__QUVO_TEST__, localModel: localModelHook };
}
