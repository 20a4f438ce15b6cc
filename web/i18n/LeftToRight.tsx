// A phone number, code or signed figure inside text of either direction: isolated and written left to
// right, so that in Arabic "+1 555 010 1111" keeps its order instead of reading "1111 010 555 1+".
import type { ReactNode } from "react";

export function LeftToRight({ children }: { children: ReactNode }) {
  return <bdi dir="ltr">{children}</bdi>;
}
