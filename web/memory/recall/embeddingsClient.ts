// Sentence vectors from the embeddings worker: started by the first text to embed, requests matched to
// answers by number so several may be outstanding, and ended after an idle spell, since the runtime and
// its model hold far more memory than the rest of the page; the next text starts a new one, which reads
// the model from the browser's cache. Page thread.
import { apiBases } from "../../api";
import type { PageMessage, WorkerMessage } from "../../workers";
import { reportFailure } from "../../logging";

/** Unit length; empty when there is no embedding. */
export type Vector = number[];

export interface EmbeddingsPort {
  postMessage(message: PageMessage): void;
  addEventListener(type: "message", listener: (event: MessageEvent<WorkerMessage>) => void): void;
  addEventListener(type: "error" | "messageerror", listener: () => void): void;
  terminate(): void;
}

export interface EmbeddingsClientOptions {
  createWorker?: () => EmbeddingsPort;
  /** Whether the page can run a worker at all. */
  canRunWorker?: () => boolean;
  /** How long the worker stays without a request before it is ended. */
  idleMs?: number;
}

/** The embeddings worker as the page starts it, from its own module asset. */
export function moduleWorker(): Worker {
  return new Worker(new URL("../../workers/embeddings.worker.ts", import.meta.url), { type: "module" });
}

function pageCanRunWorker(): boolean {
  return typeof window !== "undefined" && typeof Worker !== "undefined";
}

// Long enough that a conversation's turns share one worker; a load from the cache takes about a second.
const workerIdleMs = 120_000;

export function createEmbeddingsClient({
  createWorker = moduleWorker,
  canRunWorker = pageCanRunWorker,
  idleMs = workerIdleMs,
}: EmbeddingsClientOptions = {}) {
  let worker: EmbeddingsPort | null = null;
  // "loading" until the worker has said "ready" or "error" (after either it answers every request);
  // "broken" once its script failed to load or it threw, after which nothing will answer.
  let phase: "loading" | "answering" | "broken" = "loading";
  let nextId = 1;
  const answers = new Map<number, (vector: Vector) => void>();
  let held: PageMessage[] = [];
  let idleTimer: ReturnType<typeof setTimeout> | undefined;

  const stopIdleTimer = (): void => {
    clearTimeout(idleTimer);
    idleTimer = undefined;
  };

  const release = (): void => {
    idleTimer = undefined;
    worker?.terminate();
    worker = null;
    phase = "loading";
  };

  // A worker still loading or answering is never ended: the timer runs only while nothing is asked.
  const whenIdle = (): void => {
    stopIdleTimer();
    if (answers.size === 0 && worker) idleTimer = setTimeout(release, idleMs);
  };

  const onMessage = (from: EmbeddingsPort, message: WorkerMessage): void => {
    // A worker already ended may still have had an answer on its way.
    if (from !== worker) return;
    if (message.type === "embedding") {
      const answer = answers.get(message.id);
      answers.delete(message.id);
      answer?.(Array.isArray(message.embedding) ? message.embedding : []);
      whenIdle();
    } else if ((message.type === "ready" || message.type === "error") && phase === "loading") {
      phase = "answering";
      for (const request of held) worker.postMessage(request);
      held = [];
    }
  };

  const breakDown = (): void => {
    stopIdleTimer();
    phase = "broken";
    held = [];
    for (const answer of answers.values()) answer([]);
    answers.clear();
  };

  const start = (): void => {
    if (worker || phase === "broken") return;
    let started: EmbeddingsPort;
    try {
      started = createWorker();
    } catch (error) {
      reportFailure("embeddingsClient: start", error);
      breakDown();
      return;
    }
    worker = started;
    started.addEventListener("message", (event) => onMessage(started, event.data));
    const breakDownIfCurrent = () => {
      if (started === worker) breakDown();
    };
    started.addEventListener("error", breakDownIfCurrent);
    started.addEventListener("messageerror", breakDownIfCurrent);
    started.postMessage({ type: "load", modelHub: apiBases().modelHub });
  };

  return {
    embedText(text: string): Promise<Vector> {
      if (!canRunWorker()) return Promise.resolve([]);
      start();
      if (phase === "broken") return Promise.resolve([]);
      stopIdleTimer();
      const request = { type: "embed" as const, id: nextId++, text };
      return new Promise<Vector>((resolve) => {
        answers.set(request.id, resolve);
        if (phase === "answering") worker?.postMessage(request);
        else held.push(request);
      });
    },
  };
}

const pageClient = createEmbeddingsClient();

/** The text's sentence vector; an empty one where the page cannot run the worker or the model failed. */
export const embedText = pageClient.embedText;
