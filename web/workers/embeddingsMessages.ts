// The messages between the page and the embeddings worker (structured-clone objects; `type` selects).

/** "load" names the model hub's base address, which the worker fetches the model from. */
export type PageMessage = { type: "load"; modelHub: string } | { type: "embed"; id: number; text: string };

export type WorkerMessage =
  | { type: "ready" }
  | { type: "progress"; loaded: number; total: number; file: string }
  | { type: "error"; message: string }
  /** An empty `embedding` when embedding failed. */
  | { type: "embedding"; id: number; embedding: number[] };
