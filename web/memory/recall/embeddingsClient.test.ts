// The embeddings worker: made on first use, fed only after it is ready, ended after an idle spell and made
// again when asked, empty vectors where it fails or cannot exist.
import { afterEach, describe, expect, it, vi } from "vitest";
import { apiBases } from "../../api";
import type { PageMessage, WorkerMessage } from "../../workers";
import { createEmbeddingsClient, type EmbeddingsPort } from "./embeddingsClient";

// A worker the test answers by hand.
function fakeWorker() {
  const posted: PageMessage[] = [];
  const ended = vi.fn();
  const listeners: Record<string, ((event: { data: WorkerMessage }) => void)[]> = {};
  const port: EmbeddingsPort = {
    postMessage: (message) => void posted.push(message),
    terminate: () => void ended(),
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
    ended,
    say: (message: WorkerMessage) => fire("message", message),
    crash: () => fire("error"),
    embedRequests: () => posted.filter((m): m is Extract<PageMessage, { type: "embed" }> => m.type === "embed"),
  };
}

const kIdleMs = 60_000;

function clientWith(worker = fakeWorker()) {
  const createWorker = vi.fn(() => worker.port);
  const client = createEmbeddingsClient({ createWorker, canRunWorker: () => true, idleMs: kIdleMs });
  return { client, worker, createWorker };
}

/** A client whose every new worker is the next of `workers`. */
function clientOver(workers: ReturnType<typeof fakeWorker>[]) {
  const queue = [...workers];
  const createWorker = vi.fn(() => {
    const next = queue.shift();
    if (!next) throw new Error("no more workers");
    return next.port;
  });
  return { client: createEmbeddingsClient({ createWorker, canRunWorker: () => true, idleMs: kIdleMs }), createWorker };
}

afterEach(() => {
  vi.useRealTimers();
});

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
    expect(createWorker).not.toHaveBeenCalled();
  });

  it("makes no worker before the first text to embed", () => {
    const { createWorker } = clientWith();
    expect(createWorker).not.toHaveBeenCalled();
  });
});

describe("the embeddings client after an idle spell", () => {
  it("ends the worker only once it has gone unasked for the whole spell, and a later text starts a new one", async () => {
    vi.useFakeTimers();
    const first = fakeWorker();
    const second = fakeWorker();
    const { client, createWorker } = clientOver([first, second]);
    const one = client.embedText("one");
    first.say({ type: "ready" });
    first.say({ type: "embedding", id: 1, embedding: [1, 0] });
    expect(await one).toEqual([1, 0]);

    // A request inside the spell starts it again from its answer.
    vi.advanceTimersByTime(kIdleMs - 1);
    const two = client.embedText("two");
    vi.advanceTimersByTime(kIdleMs);
    expect(first.ended).not.toHaveBeenCalled();
    first.say({ type: "embedding", id: 2, embedding: [0, 1] });
    expect(await two).toEqual([0, 1]);
    vi.advanceTimersByTime(kIdleMs - 1);
    expect(first.ended).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(first.ended).toHaveBeenCalledTimes(1);

    // The new worker loads again, and the text waits for its "ready" as on the first use.
    const three = client.embedText("three");
    expect(createWorker).toHaveBeenCalledTimes(2);
    expect(second.posted).toEqual([{ type: "load", modelHub: apiBases().modelHub }]);
    second.say({ type: "ready" });
    expect(second.embedRequests()).toEqual([{ type: "embed", id: 3, text: "three" }]);
    second.say({ type: "embedding", id: 3, embedding: [0.6, 0.8] });
    expect(await three).toEqual([0.6, 0.8]);
  });

  it("never ends a worker that is still loading or has a request outstanding", async () => {
    vi.useFakeTimers();
    const { client, worker } = clientWith();
    const waiting = client.embedText("slow");
    vi.advanceTimersByTime(kIdleMs * 3);
    worker.say({ type: "ready" });
    vi.advanceTimersByTime(kIdleMs * 3);
    expect(worker.ended).not.toHaveBeenCalled();
    worker.say({ type: "embedding", id: 1, embedding: [1] });
    expect(await waiting).toEqual([1]);
  });

  it("lets an ended worker's late answer or failure reach neither the new worker's requests nor its state", async () => {
    vi.useFakeTimers();
    const first = fakeWorker();
    const second = fakeWorker();
    const { client } = clientOver([first, second]);
    const one = client.embedText("one");
    first.say({ type: "ready" });
    first.say({ type: "embedding", id: 1, embedding: [1] });
    await one;
    vi.advanceTimersByTime(kIdleMs);

    let isAnswered = false;
    const two = client.embedText("two").then((vector) => {
      isAnswered = true;
      return vector;
    });
    first.say({ type: "embedding", id: 2, embedding: [9] });
    first.crash();
    await Promise.resolve();
    expect(isAnswered).toBe(false);
    second.say({ type: "ready" });
    second.say({ type: "embedding", id: 2, embedding: [2] });
    expect(await two).toEqual([2]);
  });
});
