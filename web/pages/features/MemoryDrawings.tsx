// The memory page's two small drawings: a central node linked to four others, and a dashed timeline.

const stroke = { fill: "none", stroke: "currentColor", strokeWidth: 1.5, strokeLinecap: "round" } as const;

export function GraphDrawing() {
  const outer = [
    [20, 20],
    [100, 20],
    [20, 100],
    [100, 100],
  ] as const;
  return (
    <svg viewBox="0 0 120 120" className="size-28 shrink-0 text-zinc-300" aria-hidden="true" {...stroke}>
      {outer.map(([x, y]) => (
        <line key={`${x}-${y}`} x1="60" y1="60" x2={x} y2={y} className="text-zinc-600" stroke="currentColor" />
      ))}
      {outer.map(([x, y]) => (
        <circle key={`${x}:${y}`} cx={x} cy={y} r="7" className="fill-black" />
      ))}
      <circle cx="60" cy="60" r="11" className="fill-white" stroke="none" />
    </svg>
  );
}

export function TimelineDrawing() {
  return (
    <svg viewBox="0 0 160 60" className="h-16 w-40 shrink-0 text-zinc-300" aria-hidden="true" {...stroke}>
      <line x1="10" y1="30" x2="150" y2="30" strokeDasharray="4 6" className="text-zinc-600" stroke="currentColor" />
      <circle cx="20" cy="30" r="5" className="fill-black" />
      <circle cx="80" cy="30" r="5" className="fill-black" />
      <circle cx="140" cy="30" r="7" className="fill-white" stroke="none" />
    </svg>
  );
}
