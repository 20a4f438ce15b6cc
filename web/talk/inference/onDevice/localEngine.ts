// The loaded on-device models: one engine per model id for the page's lifetime, and which models the
// browser already keeps (asking costs the library, never the model).
import { localModelCatalog } from "./localModelCatalog";
import { loadLocalLibrary, type LocalEngine, type LocalProgress } from "./localLibrary";
import { reportFailure } from "../../../logging";

export type ProgressCallback = (report: LocalProgress) => void;

const engines = new Map<string, Promise<LocalEngine>>();

/**
 * The model's engine, downloading the model first when the browser does not keep it. A second call for
 * the same id shares the first one's engine (and its progress reports); a failed creation is forgotten
 * so that the next call tries again.
 */
export function getLocalEngine(modelId: string, onProgress?: ProgressCallback): Promise<LocalEngine> {
  const known = engines.get(modelId);
  if (known) return known;
  const created = loadLocalLibrary().then((library) =>
    library.CreateMLCEngine(modelId, {
      initProgressCallback: ({ progress, text }) => onProgress?.({ progress, text }),
    }),
  );
  engines.set(modelId, created);
  created.catch(() => {
    // Not a failure: the caller awaits this same promise and meets the rejection; this branch only forgets the attempt.
    if (engines.get(modelId) === created) engines.delete(modelId);
  });
  return created;
}

/** Whether the browser keeps the model; any failure reads as not kept. */
export async function isModelCached(modelId: string): Promise<boolean> {
  try {
    const library = await loadLocalLibrary();
    return await library.hasModelInCache(modelId, library.prebuiltAppConfig);
  } catch (error) {
    reportFailure("localEngine: isModelCached", error);
    return false;
  }
}

/** The ids of the catalogue's models the browser keeps. */
export async function cachedLocalModels(): Promise<string[]> {
  const kept = await Promise.all(localModelCatalog.map(({ id }) => isModelCached(id)));
  return localModelCatalog.filter((_model, at) => kept[at]).map(({ id }) => id);
}

/** Drops every engine, as a fresh page would start. Tests only, when they swap the library. */
export function forgetLocalEngines(): void {
  engines.clear();
}
