// The top of a feature page: eyebrow, headline and subheadline.

export function FeatureHeader({ eyebrow, headline, subheadline }: { eyebrow: string; headline: string; subheadline: string }) {
  return (
    <header className="flex flex-col gap-4 pt-8">
      <p className="text-xs tracking-[0.2em] text-zinc-500 uppercase">{eyebrow}</p>
      <h1 className="text-4xl font-light tracking-tight sm:text-5xl">{headline}</h1>
      <p className="max-w-2xl text-base leading-relaxed text-zinc-400 sm:text-lg">{subheadline}</p>
    </header>
  );
}
