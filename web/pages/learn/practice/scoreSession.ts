// A finished session's score and the topics worth another look.
import { gradeAnswer, type GivenAnswer } from "./gradeAnswer";
import type { LearnQuestion } from "../learnTypes";

export interface QuestionResult {
  questionId: string;
  correct: boolean;
  topic?: string;
}

export interface WeakTopic {
  topic: string;
  count: number;
}

export interface SessionScore {
  results: QuestionResult[];
  correct: number;
  total: number;
  pct: number;
  weakTopics: WeakTopic[];
}

export function scoreSession(
  questions: readonly LearnQuestion[],
  answers: Readonly<Record<string, GivenAnswer>>,
): SessionScore {
  const results = questions.map((question) => ({
    questionId: question.id,
    correct: gradeAnswer(question, answers[question.id]),
    ...(question.topic ? { topic: question.topic } : {}),
  }));
  const correct = results.filter((result) => result.correct).length;
  const counts = new Map<string, number>();
  for (const result of results) {
    if (!result.correct && result.topic) counts.set(result.topic, (counts.get(result.topic) ?? 0) + 1);
  }
  // A stable sort keeps ties in order of first appearance, which is the map's order.
  const weakTopics = [...counts].map(([topic, count]) => ({ topic, count })).sort((a, b) => b.count - a.count);
  return { results, correct, total: questions.length, pct: questions.length > 0 ? correct / questions.length : 0, weakTopics };
}
