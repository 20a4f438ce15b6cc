// Recall: sentence vectors from the embeddings worker, each finished turn embedded, and the earlier
// exchanges closest to a question when the question refers back.
export { cosineSimilarity } from "./cosineSimilarity";
export { embedText, moduleWorker, type Vector } from "./embeddingsClient";
export { embedTurn } from "./embedTurn";
export { recall, recallFor } from "./recall";
export { shouldRecall } from "./recallGate";
