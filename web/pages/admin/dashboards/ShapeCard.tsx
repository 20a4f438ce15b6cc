// One catalogue shape: its front, side and top previews, its name and what is known of it.
import { formatNumber, useLocale, useTranslator } from "../../../i18n";
import { type Shape, svgImageSource } from "../records";

const views = [
  ["front", "svgFront"],
  ["side", "svgSide"],
  ["top", "svgTop"],
] as const;

export function ShapeCard({ shape }: { shape: Shape }) {
  const t = useTranslator("adminShapes");
  const locale = useLocale();
  const facts = [
    shape.category,
    t("points", { count: formatNumber(shape.count, locale) }),
    shape.requestCount > 0 ? t("requests", { count: formatNumber(shape.requestCount, locale) }) : "",
    shape.source,
  ].filter((fact) => fact !== "");
  return (
    <article className="flex flex-col gap-3 rounded-xl border border-white/10 bg-white/[0.03] p-4">
      <div className="flex gap-2">
        {views.map(([view, key]) => {
          const svg = shape[key];
          return (
            <figure key={view} className="flex flex-col items-center gap-1">
              {svg ? (
                <img src={svgImageSource(svg)} alt={t(view)} width={80} height={80} className="size-20 rounded-md bg-zinc-950" />
              ) : (
                <div aria-hidden="true" className="size-20 rounded-md border border-white/5 bg-zinc-950" />
              )}
              <figcaption className="text-[10px] uppercase tracking-wider text-zinc-600">{t(view)}</figcaption>
            </figure>
          );
        })}
      </div>
      <div className="flex flex-col gap-0.5">
        <h3 className="text-sm text-zinc-100">{shape.displayName ?? shape.name}</h3>
        <p className="text-xs text-zinc-500">{facts.join(" · ")}</p>
      </div>
    </article>
  );
}
