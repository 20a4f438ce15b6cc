// One line of a wallet's recent activity: money in shows green with ↓, anything else ↑.

export interface ActivityRowProps {
  isIn: boolean;
  title: string;
  detail: string;
  /** The amount as shown, without its sign. */
  amount: string;
}

export function ActivityRow({ isIn, title, detail, amount }: ActivityRowProps) {
  return (
    <li className="flex items-center gap-3 py-2 text-sm">
      <span aria-hidden="true" className={isIn ? "text-emerald-400" : "text-zinc-400"}>
        {isIn ? "↓" : "↑"}
      </span>
      <span className="flex-1">
        <span className="block">{title}</span>
        <span className="block text-xs text-zinc-500">{detail}</span>
      </span>
      <span className={isIn ? "text-emerald-300" : "text-zinc-200"}>{`${isIn ? "+" : "−"}${amount}`}</span>
    </li>
  );
}
