// A stand-in for the on-device model's library that a test drives step by step: each engine creation
// waits until the test reports progress and lets it succeed or fail, and each generation streams the
// pieces the test gives (or whatever its own stream yields).
import type { LocalCompletionChunk, LocalEngine, LocalLibrary, LocalProgress } from "../talk/inference/onDevice/localLibrary";

export interface Creation {
  modelId: string;
  report(progress: number): void;
  succeed(): void;
  fail(error: Error): void;
}

export type GenerationRequest = Parameters<LocalEngine["chat"]["completions"]["create"]>[0];

export interface ScriptedLibrary {
  library: LocalLibrary;
  creations: Creation[];
  requests: GenerationRequest[];
  interrupts: number;
  kept: Set<string>;
  /** What each generation streams; by default the pieces, one chunk each. */
  stream: (request: GenerationRequest, engine: { isInterrupted: () => boolean }) => AsyncIterable<LocalCompletionChunk>;
  /** Makes `hasModelInCache` throw. */
  isCacheBroken: boolean;
}

export function chunksOf(pieces: readonly (string | null)[]): AsyncIterable<LocalCompletionChunk> {
  return (async function* () {
    for (const content of pieces) yield { choices: [{ delta: { content } }] };
  })();
}

export function scriptedLocalLibrary(pieces: readonly string[] = ["Hello", " there."]): ScriptedLibrary {
  const script: ScriptedLibrary = {
    creations: [],
    requests: [],
    interrupts: 0,
    kept: new Set(),
    isCacheBroken: false,
    stream: () => chunksOf(pieces),
    library: {
      prebuiltAppConfig: { model_list: ["scripted"] },
      hasModelInCache(modelId, appConfig) {
        if (script.isCacheBroken || appConfig !== script.library.prebuiltAppConfig) return Promise.reject(new Error("no cache"));
        return Promise.resolve(script.kept.has(modelId));
      },
      CreateMLCEngine(modelId, { initProgressCallback }) {
        return new Promise<LocalEngine>((resolve, reject) => {
          let isInterrupted = false;
          const engine: LocalEngine = {
            chat: {
              completions: {
                create: (request) => {
                  isInterrupted = false;
                  script.requests.push(request);
                  return Promise.resolve(script.stream(request, { isInterrupted: () => isInterrupted }));
                },
              },
            },
            interruptGenerate: () => {
              isInterrupted = true;
              script.interrupts += 1;
            },
          };
          script.creations.push({
            modelId,
            report: (progress) => initProgressCallback({ progress, text: `${progress}` } satisfies LocalProgress),
            succeed: () => {
              script.kept.add(modelId);
              resolve(engine);
            },
            fail: reject,
          });
        });
      },
    },
  };
  return script;
}
