// The embeddings worker: made once, fed only after it is ready, empty vectors where it fails or cannot exist.
import { describe, expect, it, vi } from "vitest";
import { apiBases } from "../api";
import type { PageMessage, WorkerMessage } from "../workers";
import { createEmbeddingsClient, type EmbeddingsPort } from "./embeddingsClient";

// A worker the test answers by hand.
function fakeWorker() {
  const posted: PageMessage[] = [];
  const listeners: Record<string, ((event: { data: WorkerMessage }) => void)[]> = {};
  const port: EmbeddingsPort = {
    postMessage: (message) => void posted.push(message),
    addEventListener: (type: string, listener: (event: { data: WorkerMessage }) => void) => {
      (listeners[type] ??= []).push(listener);
    },
  } as EmbeddingsPort;
  const fire = (type: string, data?: WorkerMessage) => {
    for (const listener of listeners[type] ?? []) listener({ data: data as WorkerMessage });
  };
  return {
    port,
    posted,
    say: (message: WorkerMessage) => fire("message", message),
    crash: () => fire("error"),
    embedRequests: () => posted.filter((m): m is Extract<PageMessage, { type: "embed" }> => m.type === "embed"),
  };
}

function clientWith(worker = fakeWorker()) {
  const createWorker = vi.fn(() => worker.port);
  const client = createEmbeddingsClient({ createWorker, canRunWorker: () => true, whenIdle: (start) => start() });
  return { client, worker, createWorker };
}

async function settled<T>(promise: Promise<T>): Promise<T | "pending"> {
  return Promise.race([promise, new Promise<"pending">((resolve) => setTimeout(() => resolve("pending"), 0))]);
}

describe("the embeddings client", () => {
  it("creates one worker, asks it to load, and posts the texts asked before 'ready' only after it", async () => {
    const { client, worker, createWorker } = clientWith();
    const first = client.embedText("one");
    const second = client.embedText("two");
    expect(createWorker).toHaveBeenCalledTimes(1);
    expect(worker.posted).toEqual([{ type: "load", modelHub: apiBases().modelHub }]);

    worker.say({ type: "progress", loaded: 1, total: 2, file: "onnx/model_quantized.onnx" });
    expect(worker.embedRequests()).toEqual([]);
    worker.say({ type: "ready" });
    expect(worker.embedRequests()).toEqual([
      { type: "embed", id: 1, text: "one" },
      { type: "embed", id: 2, text: "two" },
    ]);

    // Answers come back in any order and each reaches the request with its number.
    worker.say({ type: "embedding", id: 2, embedding: [0, 1] });
    worker.say({ type: "embedding", id: 1, embedding: [1, 0] });
    expect(await first).toEqual([1, 0]);
    expect(await second).toEqual([0, 1]);

    const third = client.embedText("three");
    expect(worker.embedRequests().at(-1)).toEqual({ type: "embed", id: 3, text: "three" });
    worker.say({ type: "embedding", id: 3, embedding: [0.6, 0.8] });
    expect(await third).toEqual([0.6, 0.8]);
    expect(createWorker).toHaveBeenCalledTimes(1);
  });

  it("after the worker's 'error' still posts every request, and the worker's empty answers come through", async () => {
    const { client, worker } = clientWith();
    const waiting = client.embedText("before");
    worker.say({ type: "error", message: "no model" });
    const later = client.embedText("after");
    expect(worker.embedRequests().map((m) => m.text)).toEqual(["before", "after"]);
    worker.say({ type: "embedding", id: 1, embedding: [] });
    worker.say({ type: "embedding", id: 2, embedding: [] });
    expect(await waiting).toEqual([]);
    expect(await later).toEqual([]);
  });

  it.each([
    ["whose script fails to load or throws", (worker: ReturnType<typeof fakeWorker>) => worker.crash()],
    ["that never answers and then fails", (worker: ReturnType<typeof fakeWorker>) => {
      worker.say({ type: "ready" });
      worker.crash();
    }],
  ])("answers every waiting and later request with an empty vector for a worker %s", async (_case, breakIt) => {
    const { client, worker } = clientWith();
    const waiting = [client.embedText("a"), client.embedText("b")];
    expect(await settled(waiting[0]!)).toBe("pending");
    breakIt(worker);
    expect(await Promise.all(waiting)).toEqual([[], []]);
    expect(await client.embedText("c")).toEqual([]);
  });

  it("answers an empty vector at once where the worker cannot even be created", async () => {
    const client = createEmbeddingsClient({
      createWorker: () => {
        throw new Error("workers are off");
      },
      canRunWorker: () => true,
    });
    expect(await client.embedText("a")).toEqual([]);
  });

  it("answers an empty vector at once without a window, and makes no worker", async () => {
    const createWorker = vi.fn(() => fakeWorker().port);
    const client = createEmbeddingsClient({ createWorker, canRunWorker: () => false });
    expect(await client.embedText("a")).toEqual([]);
    client.preloadEmbeddings();
    expect(createWorker).not.toHaveBeenCalled();
  });

  it("preloads once, when the page is idle, and not when a worker already exists", () => {
    const idle: (() => void)[] = [];
    const createWorker = vi.fn(() => fakeWorker().port);
    const client = createEmbeddingsClient({ createWorker, canRunWorker: () => true, whenIdle: (start) => idle.push(start) });
    client.preloadEmbeddings();
    client.preloadEmbeddings();
    expect(idle).toHaveLength(1);
    expect(createWorker).not.toHaveBeenCalled();
    idle[0]!();
    expect(createWorker).toHaveBeenCalledTimes(1);

    const started = createEmbeddingsClient({ createWorker, canRunWorker: () => true, whenIdle: (start) => idle.push(start) });
    void started.embedText("now");
    started.preloadEmbeddings();
    expect(idle).toHaveLength(1);
  });
});
