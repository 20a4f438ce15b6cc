// @vitest-environment node
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join, sep } from "node:path";
import { env } from "@huggingface/transformers";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import type { WorkerMessage } from "./embeddingsMessages";
import { startTestStandin, type TestStandin } from "../../standins/server/test/harness";
import { createEmbeddingsWorker, embeddingModel } from "./embeddingsWorker";
import { writeSentenceModel, type WrittenModel } from "../../standins/server/hub/sentenceModel";

// The tiny model stands in for the published one under the same id; the library may read only this
// folder and never the network.
let model: WrittenModel;
let emptyRoot: string;
beforeAll(async () => {
  model = await writeSentenceModel(await mkdtemp(join(tmpdir(), "quvo-model-")), embeddingModel);
  emptyRoot = await mkdtemp(join(tmpdir(), "quvo-no-model-"));
  Object.assign(env, { allowLocalModels: true, allowRemoteModels: false, useFSCache: false, useBrowserCache: false });
});
afterAll(async () => {
  await Promise.all([rm(model.root, { recursive: true }), rm(emptyRoot, { recursive: true })]);
});

function workerOn(root: string) {
  env.localModelPath = root + sep;
  const posted: WorkerMessage[] = [];
  const worker = createEmbeddingsWorker({ device: "cpu", post: (message) => posted.push(message) });
  const answer = (id: number) => posted.find((m) => m.type === "embedding" && m.id === id);
  return { worker, posted, answer };
}

const length = (vector: number[]) => Math.hypot(...vector);

describe("the embeddings worker on a model folder", () => {
  it("loads the model, then answers each text with a unit-length vector of the model's size", async () => {
    const { worker, posted, answer } = workerOn(model.root);
    await worker.handle({ type: "load", modelHub: "http://127.0.0.1:9/hub" });
    expect(posted.at(-1)).toEqual({ type: "ready" });

    await Promise.all([
      worker.handle({ type: "embed", id: 7, text: "What did I say about the garden before?" }),
      worker.handle({ type: "embed", id: 8, text: "remember coffee" }),
    ]);
    const first = answer(7);
    const second = answer(8);
    if (first?.type !== "embedding" || second?.type !== "embedding") throw new Error("no answers");
    expect(first.embedding).toHaveLength(model.dimension);
    expect(length(first.embedding)).toBeCloseTo(1, 5);
    expect(length(second.embedding)).toBeCloseTo(1, 5);
    expect(first.embedding).not.toEqual(second.embedding);
  }, 30_000);

  it("reports a model that cannot be loaded once, keeps the reason and answers later texts with empty vectors", async () => {
    const { worker, posted, answer } = workerOn(emptyRoot);
    await worker.handle({ type: "load", modelHub: "http://127.0.0.1:9/hub" });
    const failure = posted.at(-1);
    expect(failure?.type).toBe("error");
    if (failure?.type !== "error") return;
    expect(failure.message).not.toBe("");

    // The model folder appears later: the kept failure still decides, the library is not asked again.
    env.localModelPath = model.root + sep;
    await worker.handle({ type: "embed", id: 1, text: "remember coffee" });
    await worker.handle({ type: "load", modelHub: "http://127.0.0.1:9/hub" });
    expect(answer(1)).toEqual({ type: "embedding", id: 1, embedding: [] });
    expect(posted.at(-1)).toEqual(failure);
  }, 30_000);
});

describe("the embeddings worker on the stand-in's model hub", () => {
  let standin: TestStandin;
  let cacheDir: string;
  beforeAll(async () => {
    standin = await startTestStandin();
    cacheDir = await mkdtemp(join(tmpdir(), "quvo-model-cache-"));
  });
  afterAll(async () => {
    await Promise.all([standin.close(), rm(cacheDir, { recursive: true })]);
  });

  it("fetches the model through the hub the page names and answers with 384-number unit vectors", async () => {
    const kept = { ...env };
    // The library's Node build hands ONNX Runtime a file, so a downloaded model goes through its file cache.
    Object.assign(env, { allowLocalModels: false, allowRemoteModels: true, useFSCache: true, cacheDir });
    const hubs: string[] = [];
    try {
      const posted: WorkerMessage[] = [];
      const worker = createEmbeddingsWorker({
        device: "cpu",
        post: (message) => posted.push(message),
        pointAtModelHub: (base) => {
          hubs.push(base);
          env.remoteHost = `${base}/`;
        },
      });
      await worker.handle({ type: "load", modelHub: `${standin.base}/hub` });
      expect(posted.at(-1)).toEqual({ type: "ready" });
      await worker.handle({ type: "embed", id: 1, text: "what did I say about the garden" });
      const answer = posted.at(-1);
      if (answer?.type !== "embedding") throw new Error("no answer");
      expect(answer.embedding).toHaveLength(384);
      expect(length(answer.embedding)).toBeCloseTo(1, 5);
      expect(hubs).toEqual([`${standin.base}/hub`]);
    } finally {
      Object.assign(env, kept);
    }
  }, 30_000);
});
