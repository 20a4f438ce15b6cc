// One figure of the person's missions ("Active", "Completed") above their list.

export function MissionCounter({ label, value }: { label: string; value: number }) {
  return (
    <div className="rounded-xl bg-white/5 px-4 py-3">
      <div className="text-xl font-semibold tabular-nums">{value}</div>
      <div className="text-xs uppercase tracking-wider text-zinc-400">{label}</div>
    </div>
  );
}
