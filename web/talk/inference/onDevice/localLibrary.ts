// Where the on-device model's library comes from: the published WebLLM library, fetched as a chunk of
// its own the first time an on-device model is needed (it weighs several megabytes), or the stand-in a
// test launch puts in its place. The only module that imports the library.

/** One loading report: the fraction done (0..1) and the library's own words for the step. */
export interface LocalProgress {
  progress: number;
  text: string;
}

export interface LocalChatMessage {
  role: "system" | "user" | "assistant";
  content: string;
}

export interface LocalCompletionChunk {
  choices: { delta: { content?: string | null } }[];
}

/** What the page uses of a loaded model. */
export interface LocalEngine {
  chat: {
    completions: {
      create(request: {
        messages: LocalChatMessage[];
        stream: true;
        temperature: number;
        max_tokens: number;
      }): Promise<AsyncIterable<LocalCompletionChunk>>;
    };
  };
  /** The published engine answers with a promise; a stand-in may stop at once. */
  interruptGenerate(): void | Promise<void>;
}

/** What the page uses of the library. */
export interface LocalLibrary {
  readonly prebuiltAppConfig: unknown;
  CreateMLCEngine(modelId: string, config: { initProgressCallback: (report: LocalProgress) => void }): Promise<LocalEngine>;
  hasModelInCache(modelId: string, appConfig: unknown): Promise<boolean>;
}

export type LocalLibrarySource = () => Promise<LocalLibrary>;

export const publishedLibrary: LocalLibrarySource = () => import("@mlc-ai/web-llm");

let source: LocalLibrarySource = publishedLibrary;
let isGpuStandIn = false;
let loading: Promise<LocalLibrary> | null = null;

/** The library, loaded once and kept; a chunk that failed to arrive is fetched again next time. */
export function loadLocalLibrary(): Promise<LocalLibrary> {
  if (!loading) {
    const attempt = source();
    loading = attempt;
    attempt.catch(() => {
      // Not a failure: the caller awaits this same promise and meets the rejection; this branch only forgets the attempt.
      if (loading === attempt) loading = null;
    });
  }
  return loading;
}

/** The on-device model runs on WebGPU; without it the page offers none. */
export function hasWebGPU(): boolean {
  return isGpuStandIn || (typeof navigator !== "undefined" && "gpu" in navigator);
}

/** Puts a stand-in library in place of the published one and counts WebGPU as present. Tests only. */
export function replaceLocalLibrary(standIn: LocalLibrarySource): void {
  source = standIn;
  isGpuStandIn = true;
  loading = null;
}
