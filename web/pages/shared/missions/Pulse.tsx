// Three pulsing placeholders while the missions load.

export function Pulse() {
  return (
    <div className="flex flex-col gap-3" aria-busy="true">
      {[0, 1, 2].map((index) => (
        <div key={index} className="h-28 animate-pulse rounded-2xl bg-zinc-900" />
      ))}
    </div>
  );
}
