// The permits one can apply for, each with its form. A choice submits its English option text; the
// page shows every name through keys made from the type's id and the field's name.

export type PermitFieldInput = "text" | "choice" | "number" | "date" | "longText";

export interface PermitField {
  name: string;
  label: string;
  required: boolean;
  input: PermitFieldInput;
  options?: readonly string[];
}

export interface PermitType {
  id: string;
  name: string;
  category: string;
  slaDays: number;
  needsInspection: boolean;
  description: string;
  fields: readonly PermitField[];
}

const required = (name: string, label: string, input: PermitFieldInput, options?: readonly string[]): PermitField =>
  options === undefined ? { name, label, required: true, input } : { name, label, required: true, input, options };
const optional = (name: string, label: string, input: PermitFieldInput): PermitField => ({ name, label, required: false, input });

export const permitTypes: readonly PermitType[] = [
  {
    id: "business",
    name: "Business License",
    category: "Commercial",
    slaDays: 14,
    needsInspection: false,
    description: "Required to operate a business in the jurisdiction.",
    fields: [
      required("business_name", "Business name", "text"),
      required("business_type", "Business type", "choice", ["Sole proprietorship", "Partnership", "LLC", "Corporation"]),
      required("address", "Address", "text"),
      required("start_date", "Start date", "date"),
    ],
  },
  {
    id: "construction",
    name: "Construction Permit",
    category: "Building",
    slaDays: 21,
    needsInspection: true,
    description: "Required for construction or significant renovation work.",
    fields: [
      required("project_address", "Project address", "text"),
      required("project_type", "Project type", "choice", ["New construction", "Addition", "Renovation", "Demolition"]),
      required("estimated_cost", "Estimated cost", "number"),
      required("description", "Description", "longText"),
      required("start_date", "Start date", "date"),
    ],
  },
  {
    id: "health",
    name: "Health & Safety Permit",
    category: "Health",
    slaDays: 10,
    needsInspection: true,
    description: "Required for food service establishments and healthcare facilities.",
    fields: [
      required("facility_name", "Facility name", "text"),
      required("facility_type", "Facility type", "choice", ["Restaurant", "Food truck", "Pharmacy", "Clinic", "Other"]),
      required("address", "Address", "text"),
      optional("capacity", "Capacity", "number"),
    ],
  },
  {
    id: "vehicle",
    name: "Vehicle / Transport Permit",
    category: "Transport",
    slaDays: 5,
    needsInspection: false,
    description: "Commercial vehicle or special transport permits.",
    fields: [
      required("vehicle_type", "Vehicle type", "choice", ["Commercial truck", "Taxi/rideshare", "Bus", "Special transport"]),
      required("registration", "Registration", "text"),
      optional("routes", "Routes", "longText"),
    ],
  },
  {
    id: "import_export",
    name: "Import / Export License",
    category: "Trade",
    slaDays: 30,
    needsInspection: false,
    description: "Required for international trade activities.",
    fields: [
      required("company_name", "Company name", "text"),
      required("trade_type", "Trade type", "choice", ["Import", "Export", "Both"]),
      required("goods_category", "Goods category", "text"),
      optional("countries", "Countries", "text"),
    ],
  },
];

export function permitTypeById(id: string): PermitType | undefined {
  return permitTypes.find((type) => type.id === id);
}

/** Every required field holds more than blanks. */
export function canApply(type: PermitType, values: Readonly<Record<string, string>>): boolean {
  return type.fields.every((field) => !field.required || (values[field.name] ?? "").trim() !== "");
}
