// The experiment bucket for rendering, drawn once per browser.
import { useState } from "react";
import { getVariant, type Variant } from "./experiments";

/** "A" where there is no window. */
export function useVariant(experiment: string): Variant {
  const [variant] = useState<Variant>(() => (typeof window === "undefined" ? "A" : getVariant(experiment)));
  return variant;
}
