// What the page may use of its workers: their message shapes. The worker scripts are loaded by address.
export type { PageMessage, WorkerMessage } from "./embeddingsMessages";
