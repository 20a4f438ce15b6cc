// The permit types the second backend takes applications for, with the fields each one requires.

export interface PermitType {
  id: string;
  name: string;
  required: string[];
  optional: string[];
}

export const kPermitTypes: PermitType[] = [
  {
    id: "business",
    name: "Business License",
    required: ["business_name", "business_type", "address", "start_date"],
    optional: [],
  },
  {
    id: "construction",
    name: "Construction Permit",
    required: ["project_address", "project_type", "estimated_cost", "description", "start_date"],
    optional: [],
  },
  {
    id: "health",
    name: "Health & Safety Permit",
    required: ["facility_name", "facility_type", "address"],
    optional: ["capacity"],
  },
  {
    id: "vehicle",
    name: "Vehicle / Transport Permit",
    required: ["vehicle_type", "registration"],
    optional: ["routes"],
  },
  {
    id: "import_export",
    name: "Import / Export License",
    required: ["company_name", "trade_type", "goods_category"],
    optional: ["countries"],
  },
];

// The share of required fields that hold more than blanks, as a whole percentage.
export function completenessScore(type: PermitType, form: Record<string, string>): number {
  const filled = type.required.filter((field) => (form[field] ?? "").trim() !== "").length;
  return Math.round((100 * filled) / type.required.length);
}
