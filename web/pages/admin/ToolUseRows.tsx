// "Tool use" (last 7 days): one violet percentage bar per tool, scaled to the sum; hidden when none.
import { useTranslator } from "../../i18n";
import { SectionTitle } from "./AdminHeading";
import { BarRow } from "./BarRow";
import { totalCount, type CountRow } from "./records";

export function ToolUseRows({ tools }: { tools: readonly CountRow[] }) {
  const t = useTranslator("adminShared");
  if (tools.length === 0) return null;
  const total = totalCount(tools);
  return (
    <section className="flex flex-col gap-3">
      <SectionTitle title={t("toolUse")} note={t("last7Days")} />
      {tools.map((row) => (
        <BarRow key={row.tool} label={row.tool.replaceAll("_", " ")} value={row.count} reference={total} colour="bg-violet-500" showPercent />
      ))}
    </section>
  );
}
