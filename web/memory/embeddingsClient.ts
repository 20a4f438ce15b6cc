// Sentence vectors from the embeddings worker: one worker for the page's lifetime, requests matched to
// answers by number, so several may be outstanding. Page thread.
import { apiBases } from "../api";
import type { PageMessage, WorkerMessage } from "../workers";
import { reportFailure } from "../logging";

/** Unit length; empty when there is no embedding. */
export type Vector = number[];

export interface EmbeddingsPort {
  postMessage(message: PageMessage): void;
  addEventListener(type: "message", listener: (event: MessageEvent<WorkerMessage>) => void): void;
  addEventListener(type: "error" | "messageerror", listener: () => void): void;
}

export interface EmbeddingsClientOptions {
  createWorker?: () => EmbeddingsPort;
  /** Whether the page can run a worker at all. */
  canRunWorker?: () => boolean;
  whenIdle?: (start: () => void) => void;
}

/** The embeddings worker as the page starts it, from its own module asset. */
export function moduleWorker(): Worker {
  return new Worker(new URL("../workers/embeddings.worker.ts", import.meta.url), { type: "module" });
}

function pageCanRunWorker(): boolean {
  return typeof window !== "undefined" && typeof Worker !== "undefined";
}

// The model download starts only when the page has a quiet moment, so the talk screen starts first.
function onIdlePage(start: () => void): void {
  if (typeof requestIdleCallback === "function") requestIdleCallback(start, { timeout: 4_000 });
  else setTimeout(start, 2_000);
}

export function createEmbeddingsClient({
  createWorker = moduleWorker,
  canRunWorker = pageCanRunWorker,
  whenIdle = onIdlePage,
}: EmbeddingsClientOptions = {}) {
  let worker: EmbeddingsPort | null = null;
  // "loading" until the worker has said "ready" or "error" (after either it answers every request);
  // "broken" once its script failed to load or it threw, after which nothing will answer.
  let phase: "loading" | "answering" | "broken" = "loading";
  let nextId = 1;
  let isPreloadScheduled = false;
  const answers = new Map<number, (vector: Vector) => void>();
  let held: PageMessage[] = [];

  const onMessage = (message: WorkerMessage): void => {
    if (message.type === "embedding") {
      const answer = answers.get(message.id);
      answers.delete(message.id);
      answer?.(Array.isArray(message.embedding) ? message.embedding : []);
    } else if ((message.type === "ready" || message.type === "error") && phase === "loading") {
      phase = "answering";
      for (const request of held) worker?.postMessage(request);
      held = [];
    }
  };

  const breakDown = (): void => {
    phase = "broken";
    held = [];
    for (const answer of answers.values()) answer([]);
    answers.clear();
  };

  const start = (): void => {
    if (worker || phase === "broken") return;
    try {
      worker = createWorker();
    } catch (error) {
      reportFailure("embeddingsClient: start", error);
      breakDown();
      return;
    }
    worker.addEventListener("message", (event) => onMessage(event.data));
    worker.addEventListener("error", breakDown);
    worker.addEventListener("messageerror", breakDown);
    worker.postMessage({ type: "load", modelHub: apiBases().modelHub });
  };

  return {
    embedText(text: string): Promise<Vector> {
      if (!canRunWorker()) return Promise.resolve([]);
      start();
      if (phase === "broken") return Promise.resolve([]);
      const request = { type: "embed" as const, id: nextId++, text };
      return new Promise<Vector>((resolve) => {
        answers.set(request.id, resolve);
        if (phase === "answering") worker?.postMessage(request);
        else held.push(request);
      });
    },
    preloadEmbeddings(): void {
      if (isPreloadScheduled || worker || !canRunWorker()) return;
      isPreloadScheduled = true;
      whenIdle(start);
    },
  };
}

const pageClient = createEmbeddingsClient();

/** The text's sentence vector; an empty one where the page cannot run the worker or the model failed. */
export const embedText = pageClient.embedText;

/** Starts the worker when the page is next idle (once per page, and only while there is none). */
export const preloadEmbeddings = pageClient.preloadEmbeddings;
