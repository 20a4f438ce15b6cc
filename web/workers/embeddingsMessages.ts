// The messages between the page and the embeddings worker (structured-clone objects; `type` selects).

export type PageMessage = { type: "load" } | { type: "embed"; id: number; text: string };

export type WorkerMessage =
  | { type: "ready" }
  | { type: "progress"; loaded: number; total: number; file: string }
  | { type: "error"; message: string }
  /** An empty `embedding` when embedding failed. */
  | { type: "embedding"; id: number; embedding: number[] };
