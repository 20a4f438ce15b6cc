// A block of a feature page: its headline, its text, and what it shows below them.
import type { ReactNode } from "react";

export function FeatureBlock({ headline, text, children }: { headline: string; text: string; children?: ReactNode }) {
  return (
    <section className="flex flex-col gap-5">
      <div className="flex flex-col gap-2">
        <h2 className="text-2xl font-light tracking-tight text-white">{headline}</h2>
        <p className="text-sm leading-relaxed text-zinc-400">{text}</p>
      </div>
      {children}
    </section>
  );
}
