// One tool of the tools page: its icon, its name (with a badge where it has one) and what it does.
import { ToolIcon } from "./ToolIcon";

const cardClass = "flex items-start gap-3 rounded-2xl border border-white/10 bg-zinc-950/70 p-4";

export function ToolCard({ tool, name, text, badge }: { tool: string; name: string; text: string; badge?: string }) {
  return (
    <li className={cardClass}>
      <ToolIcon tool={tool} />
      <span className="flex flex-col gap-1">
        <span className="flex items-center gap-2 text-sm font-medium text-white">
          {name}
          {badge !== undefined ? (
            <span className="rounded-full bg-white px-2 py-0.5 text-[10px] font-medium text-black">{badge}</span>
          ) : null}
        </span>
        <span className="text-xs leading-relaxed text-zinc-400">{text}</span>
      </span>
    </li>
  );
}
