// The traffic-light colours of the health numbers.

export type Tint = "green" | "amber" | "red";

export function bmiTint(bmi: number): Tint {
  if (bmi < 18.5) return "amber";
  if (bmi < 25) return "green";
  if (bmi < 30) return "amber";
  return "red";
}

export function sleepTint(hours: number): Tint {
  if (hours >= 7) return "green";
  if (hours >= 6) return "amber";
  return "red";
}

/** Scores and goal progress in percent. */
export function progressTint(percent: number): Tint {
  if (percent >= 70) return "green";
  if (percent >= 40) return "amber";
  return "red";
}

export const tintText: Readonly<Record<Tint, string>> = {
  green: "text-emerald-400",
  amber: "text-amber-400",
  red: "text-red-400",
};

export const tintFill: Readonly<Record<Tint, string>> = {
  green: "bg-emerald-400",
  amber: "bg-amber-400",
  red: "bg-red-400",
};

export const tintStroke: Readonly<Record<Tint, string>> = {
  green: "stroke-emerald-400",
  amber: "stroke-amber-400",
  red: "stroke-red-400",
};
