// The copy check of a variant: dashes, names of the tools behind the ads, and captions that collide
// or run past the clip. A variant with any issue cannot be approved.
import type { AdVariant } from "./adStudioRecords";

const techNames = ["claude", "gpt", "openai", "anthropic", "gemini", "llm", "firebase", "sqlite", "webgl", "metal", "remotion", "veo"];
const techNamePatterns = techNames.map((name) => ({ name, pattern: new RegExp(`\\b${name}\\b`) }));

// The last caption may end a hair after the clip (rounding in the renderer) without an issue.
const durationTolerance = 0.01;

function textIssues(text: string): string[] {
  const issues: string[] = [];
  if (/[\u2013\u2014]/.test(text)) issues.push(`em/en dash in copy: "${text}"`);
  const lower = text.toLowerCase();
  for (const { name, pattern } of techNamePatterns) {
    if (pattern.test(lower)) issues.push(`tech/brand name "${name}" in copy: "${text}"`);
  }
  return issues;
}

export function checkAdCopy(variant: Pick<AdVariant, "script" | "captions" | "durationSec">): string[] {
  const texts = [variant.script, ...variant.captions.map((caption) => caption.text)].filter((text) => text !== "");
  const issues = texts.flatMap(textIssues);
  variant.captions.forEach((caption, index) => {
    if (caption.startSec >= caption.endSec) issues.push(`caption ${index} has startSec >= endSec`);
    const previous = variant.captions[index - 1];
    if (previous !== undefined && caption.startSec < previous.endSec) issues.push(`caption ${index} overlaps the previous caption`);
    if (caption.endSec > variant.durationSec + durationTolerance) {
      issues.push(`caption ${index} ends after the ${variant.durationSec}s duration`);
    }
  });
  return issues;
}
