// A stand-in for the on-device model's library in test launches, where the web view has no WebGPU and
// the model's hosts are out of reach: loading reports its progress over about two seconds and then the
// model counts as kept (or loading fails), and every reply is the same short text.
import type { LocalCompletionChunk, LocalEngine, LocalLibrary } from "./localLibrary";

export interface FakeEngineOptions {
  /** Loading runs to the end and then fails, as a download cut off would. */
  failDownload?: boolean;
}

export const kFakeReply = "[emotion:calm]This reply came from the on-device test model.";

const kLoadSteps = 10;
const kLoadStepMs = 200;
const kPieceMs = 40;

const pause = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

function fakeEngine(): LocalEngine {
  let isInterrupted = false;
  async function* pieces(): AsyncGenerator<LocalCompletionChunk> {
    for (const piece of kFakeReply.split(/(?<= )/)) {
      if (isInterrupted) return;
      await pause(kPieceMs);
      yield { choices: [{ delta: { content: piece } }] };
    }
  }
  return {
    chat: {
      completions: {
        create: () => {
          isInterrupted = false;
          return Promise.resolve(pieces());
        },
      },
    },
    interruptGenerate: () => {
      isInterrupted = true;
    },
  };
}

export function createFakeLocalLibrary({ failDownload = false }: FakeEngineOptions = {}): LocalLibrary {
  const kept = new Set<string>();
  return {
    prebuiltAppConfig: { model_list: [] },
    hasModelInCache: (modelId) => Promise.resolve(kept.has(modelId)),
    async CreateMLCEngine(modelId, { initProgressCallback }) {
      for (let step = 0; step <= kLoadSteps; step += 1) {
        if (step > 0) await pause(kLoadStepMs);
        const progress = step / kLoadSteps;
        initProgressCallback({ progress, text: `Fetching the test model: ${Math.round(progress * 100)}% done` });
      }
      if (failDownload) throw new Error("the test model's download was cut off");
      kept.add(modelId);
      return fakeEngine();
    },
  };
}
