// What the embeddings worker does with the page's messages: builds the sentence model once and answers
// every "embed" with the text's mean-pooled, unit-length vector. Worker thread.
import { pipeline, type DeviceType, type FeatureExtractionPipeline } from "@huggingface/transformers";
import type { PageMessage, WorkerMessage } from "./embeddingsMessages";
import { reportFailure } from "../logging";

export const embeddingModel = "Xenova/all-MiniLM-L6-v2";

export interface EmbeddingsWorkerOptions {
  /** "wasm" in the page; the library's Node build, which the tests run, has no WebAssembly device. */
  device: DeviceType;
  post: (message: WorkerMessage) => void;
  /** Points the library at the model hub the page names; left out where the model comes from a folder. */
  pointAtModelHub?: (base: string) => void;
}

function messageOf(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

export function createEmbeddingsWorker({ device, post, pointAtModelHub }: EmbeddingsWorkerOptions) {
  let built: Promise<FeatureExtractionPipeline> | null = null;
  // A model that failed to load fails every later attempt at once with the same message.
  let loadError: string | null = null;

  const extractor = (): Promise<FeatureExtractionPipeline> => {
    if (loadError !== null) return Promise.reject(new Error(loadError));
    built ??= pipeline("feature-extraction", embeddingModel, {
      device,
      progress_callback: (info) => {
        if (info.status === "progress") {
          post({ type: "progress", loaded: info.loaded, total: info.total, file: info.file });
        }
      },
    }).catch((error: unknown) => {
      loadError = messageOf(error);
      throw error;
    });
    return built;
  };

  const embed = async (id: number, text: string): Promise<void> => {
    let embedding: number[] = [];
    try {
      const output = await (await extractor())(text, { pooling: "mean", normalize: true });
      embedding = Array.from(output.data as Float32Array);
    } catch (error) {
      reportFailure("embeddingsWorker: embed", error);
      // The page counts an empty vector as no embedding.
    }
    post({ type: "embedding", id, embedding });
  };

  return {
    handle(message: PageMessage): Promise<void> {
      if (message.type === "embed") return embed(message.id, message.text);
      // The page's first message is "load": the hub is set before the model is first asked for.
      pointAtModelHub?.(message.modelHub);
      return extractor().then(
        () => post({ type: "ready" }),
        (error: unknown) => post({ type: "error", message: loadError ?? String(error) }),
      );
    },
  };
}
