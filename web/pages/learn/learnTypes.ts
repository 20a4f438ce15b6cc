// The records of the flash-card trainer, with the keys they are stored under.

export type QuestionKind = "mcq" | "numeric" | "short";

export interface LearnQuestion {
  id: string;
  kind: QuestionKind;
  prompt: string;
  /** "mcq": index into `options`; "numeric": the number; "short": the expected text. */
  answer: number | string;
  options?: string[];
  accept?: string[];
  tolerance?: number;
  topic?: string;
}

export interface ReviewState {
  ef: number;
  reps: number;
  intervalDays: number;
  dueAtMs: number;
}

export interface LearnCard {
  question: LearnQuestion;
  review: ReviewState;
}

export interface LearnDeck {
  id: string;
  title: string;
  subtitle?: string;
  seeded?: boolean;
  createdAt: number;
  cards: LearnCard[];
}

export const questionKinds: readonly QuestionKind[] = ["mcq", "numeric", "short"];

export function isQuestionKind(value: unknown): value is QuestionKind {
  return typeof value === "string" && (questionKinds as readonly string[]).includes(value);
}
