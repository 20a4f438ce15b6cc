// The module the build generates from the translation tables: each locale's table in two parts.
declare module "virtual:locale-tables" {
  import type { Table } from "./texts";
  type TablePart = "first" | "rest";
  export const partLoaders: Readonly<Record<TablePart, Readonly<Record<string, () => Promise<{ default: Table }>>>>>;
  export const partOf: Readonly<Record<string, TablePart>>;
}
