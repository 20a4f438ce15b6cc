// A machine name shown to people: "weekly_review" → "Weekly Review".

export function titleCaseName(name: string): string {
  return name
    .split("_")
    .map((word) => (word === "" ? word : word[0]!.toUpperCase() + word.slice(1)))
    .join(" ");
}

/** A machine name as a translation key: "weekly_review" → "weeklyReview". */
export function textKeyOf(name: string): string {
  return name.replace(/_([a-z0-9])/g, (_, letter: string) => letter.toUpperCase());
}
