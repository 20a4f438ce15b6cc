// The six questions and answers, in order, as the page shows them and as the "FAQPage" record carries them.
import type { Translator } from "../../i18n";

export interface FaqPair {
  question: string;
  answer: string;
}

const kPairCount = 6;

export function faqPairs(t: Translator): FaqPair[] {
  return Array.from({ length: kPairCount }, (_, index) => ({ question: t(`q${index + 1}`), answer: t(`a${index + 1}`) }));
}

export function faqRecord(pairs: readonly FaqPair[]): object {
  return {
    "@context": "https://schema.org",
    "@type": "FAQPage",
    mainEntity: pairs.map(({ question, answer }) => ({
      "@type": "Question",
      name: question,
      acceptedAnswer: { "@type": "Answer", text: answer },
    })),
  };
}
