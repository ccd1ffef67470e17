object Fő_ablak: TForm
  Caption = 'Ablak'
  object Gomb_ü: TButton
    Caption = 'Kattints'
  end
end
